/*
 * Plays a box's opening on one of two rigs, then runs the caller's end action. Both entry points
 * go through Begin, which shows the chosen rig, plays its start and loop and blocks taps for a
 * moment. The opening follows by itself or at once on a tap, and its "effect_call" event leads to
 * HandleEvent. There the rate reward box closes the popup, while the furniture box reveals its
 * piece and waits for a closing tap.
 */
#include "trailer/furniture/Pop_FurnitureBox_Open.h"

#include "data/trailer/TrailerRules.h"
#include "engine/time/Timers.h"
#include "foundation/SoundMgr.h"
#include "trailer/furniture/FurnitureDisplay.h"

REGISTER_COMPONENT(Pop_FurnitureBox_Open);

namespace {

constexpr std::array kRateBoxSkins{"01_ic_bronze", "02_ic_silver", "03_ic_gold", "04_ic_platinum", "05_ic_Diamond"};
constexpr float kFirstTapSeconds = 0.75f;
constexpr float kClosingTapSeconds = 1.5f;
// Where the furniture box's "03_open" is done shaking.
constexpr float kBurstSeconds = 2.1f;

}  // namespace

// Takes the higher rate of the two box series, with 0 as the floor, and counts skins from 1: rate
// 2 gives "Roulette_Reward_03".
std::string Pop_FurnitureBox_Open::GetBoxSkin(int boxId) {
    const int rate = std::max({TrailerRules::RateOfBox(boxId, ItemID::FurnitureBox1),
                               TrailerRules::RateOfBox(boxId, TrailerRules::kFirstLimitedBox), 0});
    return fmt::format("Roulette_Reward_{:02}", rate + 1);
}

std::string Pop_FurnitureBox_Open::GetRewardBoxSkin(int boxId) {
    // Only the low end is clamped, so a rate has to stay within the five names, 0 to 4.
    return kRateBoxSkins[std::max(TrailerRules::RateOfBox(boxId, TrailerRules::kFirstRateBox), 0)];
}

void Pop_FurnitureBox_Open::OnLoad() {
    backgroundSkipBtn->onClick.Add(this, &Pop_FurnitureBox_Open::OnSkip);
    for (Rig* box : {furnitureBox.Get(), rateRewardBox.Get()}) {
        box->onEvent.Add(this, [this](std::string_view name) { HandleEvent(name); });
    }
}

void Pop_FurnitureBox_Open::OpenFurnitureBox(int boxId, int furnitureId, Action endCall) {
    const FurnitureData* piece = DataMgr::GetFurnitureData(furnitureId);
    // A piece that isn't in the tables shows nothing, but the caller's end action still runs.
    if (!piece) return Call(endCall);
    Begin(*furnitureBox, GetBoxSkin(boxId), std::move(endCall));
    furnitureBox->AddAnimation("03_open");
    furnitureImage->SetSprite(FurnitureDisplay::Icon(*piece));
    furnitureName->SetText(FurnitureDisplay::Name(furnitureId));
}

void Pop_FurnitureBox_Open::OpenRateRewardBox(int boxId, Action endCall) {
    Begin(*rateRewardBox, GetRewardBoxSkin(boxId), std::move(endCall));
    rateRewardBox->AddAnimation("03_opendelay");
    rateRewardBox->AddAnimation("04_open");
}

void Pop_FurnitureBox_Open::Begin(Rig& box, const std::string& skin, Action endCall) {
    // Closes the earlier show before onClose is replaced, so that the earlier end action runs and
    // not the new one.
    if (IsOpen()) Close();
    onClose = std::move(endCall);
    Open(Dim::None);
    found->SetActive(false);
    furnitureBox->SetActive(&box == furnitureBox.Get());
    rateRewardBox->SetActive(&box == rateRewardBox.Get());
    fxCapsuleWait_Front->SetActive(furnitureBox->ActiveSelf());

    box.SetSkin(skin);
    box.SetAnimation("01_start");
    box.AddAnimation("02_loop");
    SoundMgr::Play("boxWaiting");
    AllowTapAfter(kFirstTapSeconds);
}

void Pop_FurnitureBox_Open::HandleEvent(std::string_view name) {
    // Once the piece is shown, a repeated event must not replay the sound or block the closing tap
    // again.
    if (name != "effect_call" || found->ActiveSelf()) return;
    SoundMgr::Play("boxResult");
    if (rateRewardBox->ActiveSelf()) {
        Close();
        return;
    }
    fxCapsuleWait_Front->SetActive(false);
    found->SetActive(true);
    AllowTapAfter(kClosingTapSeconds);
}

void Pop_FurnitureBox_Open::OnSkip() {
    if (found->ActiveSelf()) {
        Close();
        return;
    }
    // Stays off until HandleEvent turns taps back on, so one opening can't be skipped twice.
    backgroundSkipBtn->SetInteractable(false);
    SoundMgr::Play("boxOpen");
    if (furnitureBox->ActiveSelf()) {
        furnitureBox->SetAnimation("03_open", false, kBurstSeconds);
    } else {
        rateRewardBox->SetAnimation("04_open");
    }
}

void Pop_FurnitureBox_Open::AllowTapAfter(float seconds) {
    backgroundSkipBtn->SetInteractable(false);
    disposableButtonBg.Cancel();
    disposableButtonBg = Timers::After(this, seconds, [this] { backgroundSkipBtn->SetInteractable(true); });
}

void Pop_FurnitureBox_Open::OnClosing() {
    // A timer left running could enable the button early in the next show.
    disposableButtonBg.Cancel();
    furnitureImage->SetSprite(Sprite());
}
