/*
 * Builds a mix of potions on the client and trades it for a gift in one request. InitContent
 * gathers the owned potions into userPotions and empties selectPotions; the list rows then read
 * userPotions and ChosenCount, and call Choose on a click. Points are summed from the mix on
 * demand, not stored, so the gauge, message and button follow selectPotions whenever ShowPoints
 * runs. Wallet counts change when the server has replied, not while mixing.
 */
#include "yarn/gifts/Pop_CreateGift.h"

#include "data/DataMgr.h"
#include "data/YarnGrowth.h"
#include "foundation/SoundMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "yarn/YarnDisplay.h"

REGISTER_COMPONENT(Pop_CreateGift);

namespace {

const char* MessageKey(int points) {
    // A total equal to a threshold already counts as having reached it.
    if (points < Define::Need_Point_Gift) return "_create_gift_desc_1";
    return points < Define::Need_Point_SpecialGift ? "_create_gift_desc_2" : "_create_gift_desc_3";
}

}  // namespace

void Pop_CreateGift::OnLoad() {
    createBtn->onClick.Add(this, &Pop_CreateGift::MakeGift);
    resultCloseBtn->onClick.Add(this, [this] { resultUI->SetActive(false); });
}

void Pop_CreateGift::InitContent() {
    selectPotions.clear();
    userPotions.clear();
    for (int kind = 0; kind <= static_cast<int>(YarnKinds::Special); ++kind) {
        for (const PotionData& potion : DataMgr::GetPotionData(static_cast<YarnKinds>(kind))) {
            if (UserInfo::GetItemCnt(potion.id) > 0) userPotions.push_back(potion.id);
        }
    }
    noPotions->SetActive(userPotions.empty());
    scrollView->Setup(group->RowsFor(static_cast<int>(userPotions.size())));
    scrollView->ScrollToStart();
    smallGiftNumText->SetText(std::to_string(UserInfo::GetItemCnt(ItemID::GiftSmall)));
    bigGiftNumText->SetText(std::to_string(UserInfo::GetItemCnt(ItemID::GiftBig)));
    ShowPoints();
}

int Pop_CreateGift::ChosenCount(int potionId) const {
    const auto chosen = std::ranges::find(selectPotions, potionId, &ItemContent::id);
    return chosen == selectPotions.end() ? 0 : chosen->number();
}

// Doesn't check the stock: the row's button is what stops a potion from being picked more often
// than it is owned.
void Pop_CreateGift::Choose(int potionId) {
    // Tested before adding, so the last potion may overshoot. With a threshold of 100 and a mix of
    // 90, a 20-point potion still goes in and makes 110; after that nothing more is taken.
    if (CurrentPoint() >= Define::Need_Point_SpecialGift) return;
    const auto chosen = std::ranges::find(selectPotions, potionId, &ItemContent::id);
    if (chosen == selectPotions.end()) {
        selectPotions.push_back(MakeItem(potionId, 1));
    } else {
        chosen->set_number(chosen->number() + 1);
    }
    scrollView->Reload();
    ShowPoints();
}

int Pop_CreateGift::CurrentPoint() const {
    int points = 0;
    for (const ItemContent& potion : selectPotions) points += potion.number() * YarnGrowth::GiftPoints(potion.id());
    return points;
}

void Pop_CreateGift::ShowPoints() const {
    // Hides the overshoot, so the gauge never passes full.
    const int points = std::min(CurrentPoint(), Define::Need_Point_SpecialGift);
    currentPointText->SetText(std::to_string(points));
    gaugeFill->fillAmount = static_cast<float>(points) / Define::Need_Point_SpecialGift;
    createMsgText->SetText(DataMgr::GetString(MessageKey(points)));
    YarnDisplay::SetAvailable(*createBtn, points >= Define::Need_Point_Gift);
}

void Pop_CreateGift::MakeGift() {
    // A failed request starts over with an empty mix and counts read anew.
    Request(NWMgr::senderM->CreateGift(selectPotions))
        .OnFailure(WhileAlive(this, [this](ResultCode) { InitContent(); }))
        .Then([self = Ref(this)](const OneMessage& reply) {
            // The wallet is updated before the check for a closed popup, as the trade has happened
            // either way. InitContent comes later because it reads these counts.
            UserInfo::AddItems(reply.creategift().useitem());
            UserInfo::AddItem(reply.creategift().resultitem());
            if (!self) return;
            self->ShowResult(reply.creategift().resultitem());
            self->InitContent();
        });
}

void Pop_CreateGift::ShowResult(const ItemContent& gift) const {
    resultIcon->SetSprite(IconMgr::GetIcon(gift.id()));
    resultNumText->SetText(YarnDisplay::Count(gift.number()));
    resultUI->SetActive(true);
    SoundMgr::Play("itemAppear");
}
