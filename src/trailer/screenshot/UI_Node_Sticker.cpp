/*
 * Binds a list cell to a yarn by its index, raising onReload last so that listeners find the new
 * index and icon in place.
 */
#include "trailer/screenshot/UI_Node_Sticker.h"

#include "state/yarn/PlayerYarns.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(UI_Node_Sticker);

bool UI_Node_Sticker::CompareActive(int yarnIndex) {
    return yarnIndex < std::ssize(PlayerYarns::userYarnDatas);
}

void UI_Node_Sticker::SetItem(int yarnIndex) {
    index = yarnIndex;
    yarnIcon->SetSprite(IconMgr::GetYarnIcon(PlayerYarns::userYarnDatas.at(index)->ID()));
    onReload.Raise();
}
