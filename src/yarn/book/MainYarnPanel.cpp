/*
 * Shows the player's main yarn and runs its two actions, collecting what its ability made and the
 * touch. RefreshMainYarn reads the yarn afresh and caches how long its ability takes; a timer then
 * redraws the gauge from that value every second while the panel is enabled. Replies change the
 * player state first and the panel afterwards, and only if it still exists.
 */
#include "yarn/book/MainYarnPanel.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "data/YarnGrowth.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/TimerManager.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"
#include "yarn/YarnDisplay.h"
#include "yarn/YarnRequests.h"

REGISTER_COMPONENT(MainYarnPanel);

namespace {

constexpr float kFigureScale = 0.8f;
constexpr int kNoTrailer = -1;

// Looked up on each use, so a change of the main yarn needs no notice here. The result can be
// null, and the callers check it.
std::shared_ptr<UserYarnData> MainYarn() {
    return UserInfo::TryGetUserYarn(UserInfo::delegateYarn.id());
}

// True only while there is a main yarn, its favorability is below the maximum and the player's
// data still allows a touch.
bool CheckYarnFavorabilityUp() {
    const auto yarn = MainYarn();
    return yarn && yarn->favorability < Define::Max_Favorability && UserInfo::userFavorabilityData.CanMainYarn();
}

}  // namespace

void MainYarnPanel::OnLoad() {
    getItemBtn->onClick.Add(this, &MainYarnPanel::YarnAbilityGet);
    delegateYarnBtn->onClick.Add(this, &MainYarnPanel::Touch);
    for (int slot = 0; slot < abilityBtn.size(); ++slot) {
        // The slot is captured by value, because the loop variable is gone by the time of the
        // click.
        abilityBtn[slot]->onTooltip = [this, slot] { ShowAbilityTooltip(slot); };
    }
}

void MainYarnPanel::OnEnable() {
    tick = TimerManager::Instance().AddTimerEvent(E_TimeInterval::SECOND, [this] { UpdateDelegateYarnGauge(); }, this);
    RefreshMainYarn(true);
}

// Favorability is checked before the yarn is looked up, so without a main yarn the touch button is
// still switched off, while the rest of the panel keeps its last look.
void MainYarnPanel::RefreshMainYarn(bool newFigure) {
    CheckFavorability();
    const auto yarn = MainYarn();
    if (!yarn) return;

    // The figure is only rebuilt on request; a refresh after collecting leaves the present one
    // standing.
    if (newFigure) YarnDisplay::PlaceFigure(yarn->ID(), yarnAvatarPosition, kFigureScale);
    yarnNameText->SetText(TKUtility::YarnFullName(yarn->ID()));
    typeIcon->SetSprite(IconMgr::GetKindsIcon(yarn->Kinds()));
    typeText->SetText(YarnDisplay::KindName(yarn->Kinds()));
    rateIcon->SetSprite(YarnDisplay::RateStars(yarn->Rate()));
    rateBar->SetSprite(IconMgr::GetNameplate(yarn->Rate()));
    rateText->SetText(DataMgr::GetString(Format("_yarn_rate_{0}", TKUtility::YarnRateToIndex(yarn->Rate()))));
    ShowGrowth(*yarn);
    ShowAbilities(*yarn);

    const AbilityData* making = yarn->GetCreateItemAbility();
    // Must be set before the gauge is updated below, which reads it. With 0 the update returns at
    // once, and the empty gauge shows instead.
    cachedAbilityTimeMs = making ? making->timeMs : 0;
    yarnAbilityGaugeBase->SetActive(making != nullptr);
    yarnAbilityGaugeEmpty->SetActive(!making);
    UpdateDelegateYarnGauge();
}

// At the maximum level there is no next level to measure against, so the bar is full and a fixed
// text replaces the numbers.
void MainYarnPanel::ShowGrowth(const UserYarnData& yarn) const {
    const bool canGrow = yarn.level < Define::maxYarnLevel;
    yarnLevel->SetText(Format("LV.{0}", yarn.level));
    yarnExp->SetText(canGrow ? YarnDisplay::OutOf(yarn.exp, yarn.NeedExp()) : YarnDisplay::kMaxLevel);
    yarnExpGauge->fillAmount = canGrow ? yarn.ExpRatio() : 1;
}

void MainYarnPanel::ShowAbilities(const UserYarnData& yarn) const {
    for (int slot = 0; slot < abilityBtn.size(); ++slot) {
        const AbilityData* ability = yarn.GetAbilityData(slot);
        abilityBtn[slot]->SetActive(ability != nullptr);
        // A slot without an ability is hidden, and its old icon and value stay unseen.
        if (!ability) continue;
        abilityBtn[slot]->abilityIcon->SetSprite(IconMgr::GetAbilityIcon(*ability));
        abilityBtn[slot]->abilityValueText->SetText(TKUtility::GetAbilitySimpleValue(*ability));
    }
}

void MainYarnPanel::ShowAbilityTooltip(int slot) const {
    if (const auto yarn = MainYarn()) SystemUI::ShowTooltip(DataMgr::GetAbilityDetail(yarn->GetAbilityID(slot)));
}

void MainYarnPanel::UpdateDelegateYarnGauge() const {
    // Leaves the gauge alone when the yarn makes nothing, and keeps the division below from
    // dividing by zero.
    if (cachedAbilityTimeMs <= 0) return;
    const int64_t elapsed = UserInfo::MainYarnTimeMs();
    const bool isReady = elapsed >= cachedAbilityTimeMs;
    // With 45000 of 60000 ms elapsed the bar stands at 0.75. From 60000 on it stays at 1, however
    // long the player waits.
    yarnAbilityGauge->fillAmount = isReady ? 1 : static_cast<float>(elapsed) / static_cast<float>(cachedAbilityTimeMs);
    yarnAbilityText->SetText(DataMgr::GetMilliSecondToTimeString(static_cast<double>(cachedAbilityTimeMs - elapsed)));
    yarnGaugeFullPs->SetActive(isReady);
    getBtnPs->SetActive(isReady);
    YarnDisplay::SetAvailable(*getItemBtn, isReady);
}

void MainYarnPanel::YarnAbilityGet() {
    // The reply may come after the panel has gone. The new start time is stored in any case, and
    // only the redraw depends on the panel.
    YarnRequests::Collect(UserInfo::delegateYarn.id(), [self = Ref(this)](int64_t baseTime) {
        UserInfo::delegateYarn.set_installtime(baseTime);
        if (self) self->RefreshMainYarn(false);
    });
}

void MainYarnPanel::CheckFavorability() const {
    delegateYarnBtn->SetInteractable(CheckYarnFavorabilityUp());
    favorabilityIcon->SetActive(CheckYarnFavorabilityUp());
}

void MainYarnPanel::Touch() {
    // Asks again at the click, since the button's state dates from the last CheckFavorability.
    if (!UserInfo::userFavorabilityData.CanMainYarn()) return;
    Request(NWMgr::senderM->YarnFavorability(UserInfo::delegateYarn.id(), YarnGrowth::MainYarnTouch, kNoTrailer))
        .Then([self = Ref(this)](const OneMessage& reply) {
            // ApplyFavorability stands first so that the reply is booked even when the panel is
            // gone.
            if (!YarnRequests::ApplyFavorability(reply.yarnfavorability()) || !self) return;
            self->favorabilityPs->Play();
            // Runs after the booking, so the button and icon reflect the touch just spent.
            self->CheckFavorability();
        });
}
