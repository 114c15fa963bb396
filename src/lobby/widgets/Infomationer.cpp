/*
 * Looks at the name on each press, so a button whose attribute was left out or empty opens
 * nothing.
 */
#include "lobby/widgets/Infomationer.h"

#include "engine/scene/Attributes.h"
#include "ui/popups/Pop_GraphicTuto.h"

REGISTER_COMPONENT(Infomationer);

void Infomationer::Configure(Attributes& attributes) {
    attributes.Read("popupName", popupName);
}

void Infomationer::OnLoad() {
    button->onClick.Add(this, [this] {
        if (!popupName.empty()) Pop_GraphicTuto::Present(popupName);
    });
}
