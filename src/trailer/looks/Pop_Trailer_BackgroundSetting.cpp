/*
 * Shows one background at a time behind the player's vehicle, and offers to apply it or to buy it.
 * Arrows and swipes both move the snapper, whose onSnapped event leads to SelectBackground, where
 * the texts, the lock and the buttons are set. Buying goes from a confirmation, through an ad if
 * that is the price, to SendPurchase. The user's data changes when the server's reply arrives, and
 * the view is drawn again from it.
 */
#include "trailer/looks/Pop_Trailer_BackgroundSetting.h"

#include "data/DataMgr.h"
#include "data/Define.h"
#include "data/trailer/TrailerRules.h"
#include "engine/input/Input.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "trailer/looks/PaintPalette.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Pop_Trailer_BackgroundSetting);

namespace {

constexpr int kBackgroundCount = Define::Trailer_Background_Cost.size();

// Any item other than the ad or beads is charged as kPayVorava, so a new kind of price needs a
// case of its own here.
TrailerRules::PriceType PriceTypeOf(int item) {
    if (item == ItemID::AD2) return TrailerRules::kPayAd;
    return item == ItemID::Beads ? TrailerRules::kPayBeads : TrailerRules::kPayVorava;
}

}  // namespace

void Pop_Trailer_BackgroundSetting::OnLoad() {
    leftColorBtn->onClick.Add(this, [this] { Turn(-1); });
    rightColorBtn->onClick.Add(this, [this] { Turn(1); });
    scrollSnapper->onSnapped.Add(this, &Pop_Trailer_BackgroundSetting::SelectBackground);
    offer->applyBtn->onClick.Add(this, &Pop_Trailer_BackgroundSetting::ApplyBackground);
    offer->buyBtn->onClick.Add(this, &Pop_Trailer_BackgroundSetting::BuyBackground);
}

void Pop_Trailer_BackgroundSetting::OnOpen() {
    // This holds for the whole game and not just for this popup, so OnClosing has to turn it on
    // again.
    Input::SetMultiTouch(false);
}

void Pop_Trailer_BackgroundSetting::OnClosing() {
    Input::SetMultiTouch(true);
}

// Needs the index of a trailer that the player has, as its data is read at once. The popup starts
// on the background in use, and SelectBackground is called directly so that the texts and buttons
// are filled without waiting for a snap.
void Pop_Trailer_BackgroundSetting::Init(int currentCarIndex, std::function<void(int)> handler) {
    const UserTrailerSystemData& trailers = UserInfo::userTrailerSystemData;
    onChangeBackground = std::move(handler);
    currentTrailerData = trailers.GetTrailerdata(currentCarIndex);
    carImage->SetSprite(PaintPalette::Picture(currentCarIndex == 0, currentTrailerData->colorIndex));
    scrollSnapper->Init(kBackgroundCount);
    scrollSnapper->SnapToCenter(trailers.backgroundIndex);
    SelectBackground(trailers.backgroundIndex);
}

// Stops at both ends instead of wrapping: from index 0, a step of -1 gives -1 and shows the toast.
// scrollIndex isn't touched here; it follows in SelectBackground, once the snapper reports.
void Pop_Trailer_BackgroundSetting::Turn(int step) {
    const int index = scrollIndex + step;
    if (index < 0 || index >= kBackgroundCount) return SystemUI::ShowToast(DataMgr::GetString("_info_move_fail"));
    scrollSnapper->Snap(index);
}

void Pop_Trailer_BackgroundSetting::SelectBackground(int index) {
    const UserTrailerSystemData& trailers = UserInfo::userTrailerSystemData;
    scrollIndex = index;
    bgNumberText->SetText(std::to_string(index + 1));
    bgNameText->SetText(DataMgr::GetString(fmt::format("_trailer_background_{0}", index)));
    // The new picture goes under the same node, so the former one has to be cleared first or they
    // would pile up.
    backgroundIcon->World()->DestroyChildren();
    IconMgr::GetTrailerBackground(index, backgroundIcon->World());

    const bool isOwned = IsBought(trailers.buyBackgrounds, index);
    lockImage->SetActive(!isOwned);
    offer->Offer(isOwned, index == trailers.backgroundIndex);
}

void Pop_Trailer_BackgroundSetting::ApplyBackground() {
    // The message carries a colour as well as a background, so the trailer's present colour goes
    // along unchanged.
    Request(NWMgr::senderM->CampingCarDecorate(currentTrailerData->carIndex, TrailerRules::kApplyBackground,
                                               currentTrailerData->colorIndex, scrollIndex))
        .Then([self = Ref(this), handler = onChangeBackground](const OneMessage& reply) {
            // The server's index is what gets recorded. The handler was copied into the callback,
            // so it and the user's data are brought up to date even if the popup has gone by then.
            const int index = reply.campingcardecorate().bgidx();
            UserInfo::userTrailerSystemData.SetBackground(index);
            Call(handler, index);
            if (self) self->Close(false);
        });
}

void Pop_Trailer_BackgroundSetting::BuyBackground() {
    using Answer = SystemPopup::ConsumeAnswer;
    using Type = SystemPopup::ConsumeType;

    const auto& [item, count] = Define::Trailer_Background_Cost.at(scrollIndex);
    // The index is fixed now, so the background that was offered is the one bought, even if the
    // view has moved by the time of the answer or the end of the ad.
    const Action send = WhileAlive(this, [this, index = scrollIndex] { SendPurchase(index); });
    SystemUI::ShowConsumePopup({.consumeType = item == ItemID::AD2 ? Type::Ads : Type::Item,
                                .title = DataMgr::GetString("_common_alarm"),
                                .mainContent = DataMgr::GetString("_buy_campingcar_background_msg"),
                                .adContent = DataMgr::GetString("_add_adsShopViewBtn"),
                                .item1Id = item,
                                .item1Count = count},
                               [send](SystemPopup*, Answer answer) {
                                   // Here the purchase is handed to the ad as its callback instead
                                   // of being sent at once.
                                   if (answer == Answer::Ads)
                                       AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_FURNITURE, send);
                                   if (answer == Answer::Item1) send();
                               });
}

void Pop_Trailer_BackgroundSetting::SendPurchase(int index) {
    const int buyType = PriceTypeOf(Define::Trailer_Background_Cost.at(index).key);
    Request(NWMgr::senderM->CampingCarBgBuy(buyType, index)).Then([self = Ref(this)](const OneMessage& reply) {
        const OneMessage::CampingCarBgBuy& bought = reply.campingcarbgbuy();
        // The reply doesn't have to carry an item, so the holdings are touched only when it does.
        if (bought.has_useitem()) UserInfo::AddItem(bought.useitem());
        // Recorded before the check on self, because the purchase stands even if the popup has
        // closed. It must also come before SelectBackground, which reads the ownership mask to
        // remove the lock and to swap buying for applying.
        UserInfo::userTrailerSystemData.BackgroundBuy(bought.bgidx());
        if (!self) return;
        self->scrollSnapper->SnapToCenter(bought.bgidx());
        self->SelectBackground(bought.bgidx());
        self->unLockPs->Play();
    });
}
