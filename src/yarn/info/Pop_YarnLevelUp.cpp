/*
 * Lists the chosen potions and their price, and lets the player apply them if the Vorava held
 * covers it. Open stores both outcomes and fills the popup. Apply runs one of them, and closing in
 * another way runs the other.
 */
#include "yarn/info/Pop_YarnLevelUp.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/system/PayPopup.h"
#include "yarn/YarnDisplay.h"

REGISTER_COMPONENT(Pop_YarnLevelUp);

void Pop_YarnLevelUp::OnLoad() {
    applyBtn->onClick.Add(this, &Pop_YarnLevelUp::Apply);
}

void Pop_YarnLevelUp::Open(int yarnId, const std::vector<ItemContent>& applyPotions, int needVorava, Action onApply,
                           Action onCancel) {
    applyCallback = std::move(onApply);
    cancelCallback = std::move(onCancel);
    contentText->SetText(Format(DataMgr::GetString("_exp_apply_desc"), TKUtility::YarnFullName(yarnId)));

    for (int i = 0; i < candyItems.size(); ++i) {
        // The size is checked first, so items beyond the list aren't looked up. Entries with a
        // count of 0 are hidden and leave their place empty, as item i always stands for entry i.
        candyItems[i]->SetActive(i < std::ssize(applyPotions) && applyPotions[i].number() > 0);
        if (!candyItems[i]->ActiveSelf()) continue;
        const ItemContent& potion = applyPotions[i];
        candyImgs[i]->SetSprite(IconMgr::GetIcon(potion.id()));
        candyNameTexts[i]->SetText(DataMgr::GetString(Format("_item_{0}", potion.id())));
        candyCountTexts[i]->SetText(YarnDisplay::Count(potion.number()));
    }

    haveVoravaPointText->SetText(PayPopup::HoldingsText(UserInfo::GetHavePoint(ItemID::Vorava)));
    needVoravaPointText->SetText(Format("x{0:#,0}", needVorava));
    YarnDisplay::SetAvailable(*applyBtn, UserInfo::CheckHavePoint(ItemID::Vorava, needVorava, false));
}

void Pop_YarnLevelUp::Apply() {
    // Dropped before closing, because OnClosing would otherwise run it and report a cancel after
    // the potions were applied.
    cancelCallback = nullptr;
    Call(std::exchange(applyCallback, nullptr));
    Close();
}
