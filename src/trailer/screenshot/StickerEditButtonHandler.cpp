/*
 * Reads what a button does and how it ranks; OnLoad later applies the sorting order to the node,
 * so it must be read by then.
 */
#include "trailer/screenshot/StickerEditButtonHandler.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(StickerEditButtonHandler);

void StickerEditButtonHandler::Configure(Attributes& attributes) {
    // NONE has no word here; it is only the field's starting value.
    attributes.Read("editType", editType,
                    {{"expand", EditType::EXPAND},
                     {"move", EditType::MOVE},
                     {"delete", EditType::DELETE},
                     {"flip", EditType::FLIP},
                     {"apply", EditType::APPLY}});
    attributes.Read("priority", priority);
    attributes.Read("sortingOrder", sortingOrder);
}
