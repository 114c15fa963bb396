/*
 * Trades the yarns in the slots and a price for a new yarn. YarnClick and EmptySlot keep the slot
 * nodes and slotDatas in step. Pay asks for full slots and enough currency, may offer an ad, and
 * leads to CombineYarn, which sends the request. The reply is booked into UserInfo whether or not
 * the page still exists; then the stage plays, and its reveal rebuilds the list.
 */
#include "yarn/combine/AC_Combine.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(AC_Combine);

namespace {

constexpr Color kPassPriceColor{1, 0.8235295f, 0, 1};

struct SortOption {
    const char* key;
    int (*rank)(const UserYarnData&);  // the smaller comes first
};

// Sorting is ascending, so a rank is negated to put large values first: counts of 5 and 2 rank as
// -5 and -2.
constexpr std::array<SortOption, 3> kSorts{{
    {"_combine_order_desc", [](const UserYarnData& yarn) { return -static_cast<int>(yarn.Rate()); }},
    {"_combine_order_asce", [](const UserYarnData& yarn) { return static_cast<int>(yarn.Rate()); }},
    {"_combine_order_count", [](const UserYarnData& yarn) { return -yarn.count; }},
}};
// An index into kSorts, and so into the dropdown's options, which OnCreate adds in the same order.
constexpr int kCommonestFirst = 1;

bool OwnsPass() {
    return UserInfo::seasonInfo().ownedpass();
}

int BeadsPrice() {
    return OwnsPass() ? DataMgr::etcPriceData.combineBeadsPassPrice : DataMgr::etcPriceData.combineBeadsPrice;
}

// Answers the new yarn.
int ApplyCombine(const OneMessage::YarnCombine& reply, const std::vector<int>& usedYarnIds) {
    // Stays the answer when the reply holds no known yarn.
    int newYarnId = ItemID::YarnEnd;
    for (const ItemContent& item : reply.item()) {
        if (item.id() == ItemID::Vorava) UserInfo::AddVorava(item.number());
        if (item.id() == ItemID::Beads) UserInfo::AddBeads(item.number());
        if (!DataMgr::GetYarnData(item.id())) continue;
        UserInfo::AddYarn(item.id(), item.number(), 0, 0, true);
        newYarnId = item.id();
    }
    // A yarn used twice is listed twice, and so loses two copies.
    for (const int id : usedYarnIds) UserInfo::RemoveYarn(id, 1);
    return newYarnId;
}

}  // namespace

void AC_Combine::OnCreate() {
    Instance = this;
    btnVorava->onClick.Add(this, [this] { Pay(kVorava); });
    btnBeads->onClick.Add(this, [this] { Pay(kBeads); });
    for (YarnCombineItemUI* slot : slotNode) slot->SetupOnClickEvent([this, slot](int) { EmptySlot(*slot); });
    // The list is rebuilt at the reveal, so a yarn that is new to the player is not listed before
    // the stage has shown it.
    popupResult->onRevealed.Add(this, &AC_Combine::ReloadData);

    std::vector<std::string> labels;
    for (const SortOption& option : kSorts) labels.push_back(DataMgr::GetString(option.key));
    dropdown->SetOptions(labels);
    dropdown->onValueChanged.Add(this, [this](int) { ReloadData(); });
    ShowPrices();
}

void AC_Combine::OnStart() {
    dropdown->SetValue(kCommonestFirst);
}

void AC_Combine::ShowPrices() const {
    txtVorava->SetText(FormatValue(DataMgr::etcPriceData.combineVoravaPrice, "#,0"));
    txtBeads->SetText(FormatValue(BeadsPrice(), "#,0"));
    txtBeads->color = OwnsPass() ? kPassPriceColor : Color::White();
    txtBeadsDC->SetText(FormatValue(DataMgr::etcPriceData.combineBeadsPrice, "#,0"));
    imgDC->SetActive(OwnsPass());
}

void AC_Combine::ReloadData() {
    // Sorting works on a copy of the list and leaves the order in UserInfo alone; equal ranks go
    // by id.
    yarnDatas = UserInfo::userYarnDatas;
    const auto rank = kSorts.at(dropdown->Value()).rank;
    std::ranges::sort(yarnDatas, {}, [rank](const auto& yarn) { return std::pair(rank(*yarn), yarn->ID()); });
    listView->Setup(group->RowsFor(static_cast<int>(yarnDatas.size())));
}

int AC_Combine::CountInSlots(int yarnId) const {
    return static_cast<int>(std::ranges::count(slotDatas, yarnId));
}

void AC_Combine::YarnClick(int yarnId) {
    if (SlotsAreFull()) return;
    // Copies in the slots count as gone. Of 3 copies two can go in: with one placed, 3 - 1 = 2
    // passes, and with two, 3 - 2 = 1 does not.
    if (UserInfo::TryGetUserYarn(yarnId)->count - CountInSlots(yarnId) <= 1) {
        return SystemUI::ShowToast(DataMgr::GetString("_combine_info_lackYarn"));
    }
    // The first free node is filled, but slotDatas grows at its end, so their orders can differ:
    // A, B, C without A and then with D shows D, B, C and holds B, C, D.
    for (YarnCombineItemUI* slot : slotNode) {
        if (slot->ActiveSelf()) continue;
        slot->SetActive(true);
        slot->SetupItem(yarnId);
        slot->ShowDetails(false);
        slot->fxActive->Play();
        break;
    }
    slotDatas.push_back(yarnId);
    OnSlotsChanged();
}

void AC_Combine::EmptySlot(YarnCombineItemUI& slot) {
    // Copies of a yarn share one id, so erasing the first match is enough, whichever of their
    // slots was tapped.
    slotDatas.erase(std::ranges::find(slotDatas, slot.YarnID()));
    slot.SetActive(false);
    OnSlotsChanged();
}

void AC_Combine::OnSlotsChanged() const {
    listView->Reload();
    fxSlot->SetActive(SlotsAreFull());
}

void AC_Combine::Pay(Payment payment) {
    if (!SlotsAreFull()) return SystemUI::ShowToast(DataMgr::GetString("_combine_info_empty", "빈 슬롯이 있습니다."));
    const int currency = payment == kVorava ? ItemID::Vorava : ItemID::Beads;
    const int price = payment == kVorava ? DataMgr::etcPriceData.combineVoravaPrice : BeadsPrice();
    UserInfo::CheckHavePoint(currency, price, [self = Ref(this), payment](UserInfo::CheckPointType answer) {
        if (!self || answer != UserInfo::CheckPointType::Possible) return;
        // Paying with beads or owning the pass skips the offer and combines at once.
        if (payment == kVorava && !OwnsPass()) return self->OfferAd();
        self->CombineYarn(payment, false);
    });
}

void AC_Combine::OfferAd() {
    const auto onAnswer = [this](SystemUI::Answer answer) {
        // Cancel declines just the ad and still combines. Ok combines from the ad's callback, and
        // any other answer changes nothing.
        if (answer == SystemUI::Answer::Cancel) CombineYarn(kVorava, false);
        if (answer != SystemUI::Answer::Ok) return;
        AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_YARN, WhileAlive(this, [this] { CombineYarn(kVorava, true); }));
    };
    SystemUI::ShowPopup(DataMgr::GetString("_combine_info_ad"), SystemPopup::Type::OkCancel,
                        WhileAlive(this, onAnswer));
}

void AC_Combine::CombineYarn(Payment payment, bool isViewAd) {
    // No indicator covers the page, so it ignores taps by itself until the reply.
    node->interactable = false;
    Request(NWMgr::senderM->CombineAction(payment, isViewAd, slotDatas))
        .InBackground()
        .OnLost([](ResultCode) { Request::ShowError(); })
        .OnFailure(WhileAlive(this, [this](ResultCode) { node->interactable = true; }))
        .Then([used = slotDatas](const OneMessage& reply) {
            // The list captured at sending is used here, so the yarns removed are the ones sent,
            // even if a new page has others in its slots.
            const int newYarnId = ApplyCombine(reply.yarncombine(), used);
            // The page may have been closed and opened anew meanwhile.
            if (Instance) Instance->OnCombined(used, newYarnId);
        });
}

void AC_Combine::OnCombined(const std::vector<int>& usedYarnIds, int newYarnId) {
    node->interactable = true;
    slotDatas.clear();
    for (YarnCombineItemUI* slot : slotNode) slot->SetActive(false);
    // Has to come after slotDatas is cleared, since SlotsAreFull reads it to switch fxSlot.
    OnSlotsChanged();
    popupResult->Play(usedYarnIds, newYarnId);
}
