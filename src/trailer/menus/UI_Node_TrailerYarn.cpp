/*
 * Shows a yarn's icons, kind and count in a list cell, taking the yarn from onReload and passing
 * clicks on to onClick.
 */
#include "trailer/menus/UI_Node_TrailerYarn.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "state/yarn/UserYarnData.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(UI_Node_TrailerYarn);

void UI_Node_TrailerYarn::OnLoad() {
    // onClick is read at each click, so its owner may set it after loading.
    onClickBtn->onClick.Add(this, [this] { Call(onClick, this); });
}

void UI_Node_TrailerYarn::Reload(ListView* list, int itemIndex) {
    ListItem::Reload(list, itemIndex);
    // With no onReload, or a null yarn, the cell keeps what it showed.
    if (const UserYarnData* yarn = onReload ? onReload(itemIndex) : nullptr) SetContent(*yarn);
}

void UI_Node_TrailerYarn::SetContent(const UserYarnData& yarn) {
    yarnImage->SetSprite(IconMgr::GetYarnIcon(yarn.ID()));
    rateImage->SetSprite(IconMgr::GetTrailerRateIcon(yarn.Rate()));
    tagIcon->SetSprite(IconMgr::GetKindsColorIcon(yarn.Kinds()));
    emojiIcon->SetSprite(IconMgr::GetYarnEmojiSmallIcon(0));
    tagText->SetText(DataMgr::GetString(fmt::format("_yarn_kinds_{0}", TKUtility::YarnKindsToIndex(yarn.Kinds()))));
    countText->SetText(fmt::format("x{0}", yarn.count));
}
