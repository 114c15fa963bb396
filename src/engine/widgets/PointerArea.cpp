/*
 * Lets a template choose whether the area asks for drags.
 */
#include "engine/widgets/PointerArea.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(PointerArea);

void PointerArea::Configure(Attributes& attributes) {
    attributes.Read("takesDrags", takesDrags);
}
