/*
 * Shows the piece that a combination has produced and lets the player exchange it for another
 * after a rewarded ad. Show starts a timed animation, and both its end and the skip button lead to
 * ResultEffect, which reveals the piece. A reform swaps the piece in the player's stock when the
 * reply comes, whether or not the view still exists, and onStockChanged tells listeners to catch
 * up.
 */
#include "trailer/furniture/CombineResultView.h"

#include "foundation/SoundMgr.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "trailer/furniture/FurnitureDisplay.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(CombineResultView);

namespace {

constexpr float kUnskippableSeconds = 0.5f;
constexpr float kSkippableSeconds = 2.5f;

}  // namespace

void CombineResultView::OnLoad() {
    skipBtn->onClick.Add(this, &CombineResultView::ResultEffect);
    reformBtn->onClick.Add(this, &CombineResultView::ResultRefrom);
    exitBtn->onClick.Add(this, &CombineResultView::CompleteAndExit);
}

void CombineResultView::Consume(const std::string& uuid) {
    // The stock entry is looked up by the uuid, so its waiting list is cleared before the piece is
    // removed.
    if (const auto stock = UserInfo::UUIDToUserFurnitureData(uuid)) std::erase(stock->waituuids, uuid);
    UserInfo::RemoveFurniture(uuid);
}

void CombineResultView::Show(const FurnitureInfo& result) {
    resultFurnitureInfo = result;
    reformBtn->SetInteractable(true);
    SetActive(true);
    // Ends an animation and sound left from an earlier result, so two never run together.
    StopAnimation();
    animation = Start(StartResultEffect());
}

Routine CombineResultView::StartResultEffect() {
    frontRoot->SetActive(false);
    resultCombinePs->SetActive(true);
    skipBtn->SetInteractable(false);
    audioSource = SoundMgr::Play("combine");
    co_await Seconds(kUnskippableSeconds);
    skipBtn->SetInteractable(true);
    // Left alone, the reveal comes after 0.5 + 2.5 = 3 seconds; the skip button can bring it
    // forward from 0.5 seconds on.
    co_await Seconds(kSkippableSeconds);
    ResultEffect();
}

void CombineResultView::StopAnimation() {
    animation.Cancel();
    if (const auto playing = std::exchange(audioSource, nullptr)) playing->Stop();
}

void CombineResultView::ResultEffect() {
    // Cancels the timer after a skip, or it would reveal the piece a second time. When the timer
    // itself calls this, nothing is left in its routine to lose.
    StopAnimation();
    if (const FurnitureData* piece = DataMgr::GetFurnitureData(resultFurnitureInfo.id())) {
        furnitureNameText->SetText(FurnitureDisplay::Name(piece->id));
        furnitureImg->SetSprite(FurnitureDisplay::Icon(*piece));
    }
    resultCombinePs->SetActive(false);
    frontRoot->SetActive(false);  // its effects start whenever it is shown
    frontRoot->SetActive(true);
    SoundMgr::Play("combineResult");
}

void CombineResultView::ResultRefrom() {
    // The view may be gone by the time the dialog and the ad are over; the request is then not
    // sent.
    const Action reform = WhileAlive(this, [this] { RequestReform(); });
    SystemUI::Confirm(DataMgr::GetString("_furniture_combine_reform_msg"),
                      [reform] { AdMgr::ShowRewardAd(Define::AD_KEY_REWARD_FURNITURE, reform); });
}

void CombineResultView::RequestReform() {
    const std::string uuid = resultFurnitureInfo.uuid();
    // The new piece shows itself when it comes; nothing waits for it.
    Request(NWMgr::senderM->FurnitureCombineReform(uuid))
        .WithoutIndicator()
        .Then([self = Ref(this), uuid](const OneMessage& reply) {
            const FurnitureInfo& piece = reply.furniturecombinereform().furniture();
            // The stock is updated before self is checked, as the server has made the exchange
            // either way.
            Consume(uuid);
            UserInfo::AddFurniture(piece);
            if (!self) return;
            self->resultFurnitureInfo = piece;
            // One reform per result: the button stays off until the next Show.
            self->reformBtn->SetInteractable(false);
            if (self->Running()) self->ResultEffect();
            self->onStockChanged.Raise();
        });
}

void CombineResultView::CompleteAndExit() {
    SetActive(false);
    onStockChanged.Raise();
}
