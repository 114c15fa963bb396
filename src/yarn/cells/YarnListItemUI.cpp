/*
 * Adds a nameplate, name, kind and count to the base cell, and calls the base version first in
 * each override.
 */
#include "yarn/cells/YarnListItemUI.h"

#include "state/yarn/UserYarnData.h"
#include "ui/IconMgr.h"
#include "yarn/YarnDisplay.h"

REGISTER_COMPONENT(YarnListItemUI);

void YarnListItemUI::Setup(const YarnData& data) {
    YarnItemUI::Setup(data);
    nameplate->SetSprite(IconMgr::GetNameplate(data.rate));
    yarnName->SetText(YarnDisplay::Name(data.id));
    yarnKind->SetText(YarnDisplay::KindName(data.kinds));
}

void YarnListItemUI::EnableSetup(const UserYarnData& yarn) {
    YarnItemUI::EnableSetup(yarn);
    // The base greys only its own images, so the nameplate has to change material here and in
    // DisableSetup.
    nameplate->material = Material::Plain();
    yarnCount->SetText(YarnDisplay::Count(yarn.count));
    // Undoes the hiding by DisableSetup when a cell is used again for an owned yarn.
    yarnCount->SetActive(true);
}

void YarnListItemUI::DisableSetup(const YarnData& data) {
    YarnItemUI::DisableSetup(data);
    nameplate->material = Material::Grey();
    yarnCount->SetActive(false);
}
