/*
 * Draws the same icon for every picture; only the material changes.
 */
#include "yarn/skilltree/QFSkillPicture.h"

#include "data/ItemID.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(QFSkillPicture);

void QFSkillPicture::SetParent(Node* parent) {
    node->SetParent(parent);
    // Gives the picture a scale of 1 under its new parent.
    node->SetScale(1);
}

void QFSkillPicture::SetButton(bool blind) const {
    yarnIcon->SetSprite(IconMgr::GetYarnIcon(ItemID::YarnEnd));
    yarnIcon->material = Material::GreyIf(!blind);
}
