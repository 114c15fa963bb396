/*
 * Keeps the amounts, shortcuts and world buttons around the lobby's pages up to date. OnLoad
 * publishes the bar, subscribes it to UserInfo's events and wires the buttons; gains of gold and
 * gems then count up, while Replace writes the current amounts outright. QFMainTab reports the
 * chosen page through Replace and each page's share of the view through SetState. A world switch
 * runs from WorldChange through the loading tween to EnterWorld, with the world buttons locked
 * until the tween has played a second time.
 */
#include "lobby/bars/QFStateBar.h"

#include "data/DataMgr.h"
#include "engine/input/EventSystem.h"
#include "foundation/SoundMgr.h"
#include "lobby/Panel_Lobby.h"
#include "lobby/Tab_Add.h"
#include "lobby/bars/CanvasGroupEffect.h"
#include "lobby/bars/QFMainTab.h"
#include "lobby/map/WorldmapScroll.h"
#include "meta/missions/Pop_Achievement.h"
#include "meta/pass/Pop_BattlePass.h"
#include "meta/settings/Pop_SubMenu.h"
#include "state/PlayerPrompts.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(QFStateBar);

namespace {

using StageMode = QFStateBar::StageMode;

constexpr std::array kWorlds{StageMode::SpeedMode, StageMode::ItemMode, StageMode::WoolMode};
constexpr float kCheckIconLift = 15;

void LeadToShop(const Component& counter, int itemId) {
    counter.node->Get<Button>()->onClick.Add(&counter, [itemId] { PlayerPrompts::Current().GoShop(itemId); });
}

}  // namespace

bool QFStateBar::ItemLineCheck() {
    return UserInfo::CleardLineStage > 0;
}

void QFStateBar::OnLoad() {
    UIMgr::StateBar = this;
    FollowPlayer();
    WireShortcuts();
    for (const StageMode world : kWorlds) WorldButton(world).onClick.Add(this, [this, world] { WorldChange(world); });
    btnMedals->onClick.Add(this, &QFStateBar::ShowMedalTooltip);
    LobbyOpen.Add(this, [this](StageMode world, bool) { ShowMedalsOf(world); });
}

void QFStateBar::FollowPlayer() {
    const auto showPoints = [this] { fuzzet->SetPlayPoint(ItemID::RedFuzzet); };
    // Called once by hand, because the events below tell only of later changes.
    showPoints();
    UserInfo::SetPointFunc[0].Add(this, showPoints);
    UserInfo::onRedFuzzetAdded.Add(this, showPoints);
    UserInfo::onUnlimitedItemsChanged.Add(this, showPoints);
    UserInfo::onVoravaAdded.Add(this, &QFStateBar::SmoothGoldUP);
    UserInfo::onBeadsAdded.Add(this, &QFStateBar::SmoothGemUP);

    StageModeUpdate();
    UserInfo::onTotalMedalChanged.Add(this, &QFStateBar::StageModeUpdate);
}

void QFStateBar::WireShortcuts() {
    LeadToShop(*fuzzet, ItemID::RedFuzzet);
    LeadToShop(*gold, ItemID::Vorava);
    LeadToShop(*gem, ItemID::Beads);
    btnBattlePass->onClick.Add(this, [] { Pop_BattlePass::Create(); });

    btnQuest->onClick.Add(this, [] { UIMgr::Instance->quest->Open(); });
    btnSubMenu->onClick.Add(this, [] {
        Pop_SubMenu* menu = UIMgr::Instance->subMenu.Get();
        menu->IsActive() ? menu->Close() : menu->Open(Dim::Clear);
    });
    btnTrailer->onClick.Add(this, [] { Panel_Lobby::EnterTrailer(std::nullopt); });
    btnMyStage->onClick.Add(this, [this] { OpenAddContent(*UIMgr::Instance->addTab->btnMyStage); });
    btnBest->onClick.Add(this, [this] { OpenAddContent(*UIMgr::Instance->addTab->btnGrandPrix); });
    // Decided once, when the bar loads.
    btnBest->SetActive(UserInfo::grandprixId() > 0);
}

void QFStateBar::OpenAddContent(Button& pageButton) {
    UIMgr::MainTab->CursorMove(LobbyPage::AddContent);
    // Runs the handler that Tab_Add put on its own button, so a shortcut makes the same requests
    // and meets the same conditions as a tap there.
    pageButton.onClick.Raise();
}

// Comes for every tab at each change of position, but only the world map's rate drives the groups.
// The right-hand buttons answer from just over half in view; the map's group waits for the page to
// be fully in place, so it takes no taps while the pages move.
void QFStateBar::SetState(int index, float sizeRate) {
    fuzzet->SetPlayPoint(ItemID::RedFuzzet);
    if (index != LobbyPage::WorldMap) return;
    rightBtnGroup->alpha = sizeRate;
    rightBtnGroup->takesInput = sizeRate > 0.5f;
    worldmapGroup->alpha = sizeRate;
    worldmapGroup->visible = sizeRate > 0;
    worldmapGroup->takesInput = sizeRate == 1;
}

void QFStateBar::SmoothGoldUP(int64_t befor) {
    gold->CountUp(befor, UserInfo::VorAva());
}

void QFStateBar::SmoothGemUP(int64_t befor) {
    gem->CountUp(befor, UserInfo::Beads());
}

void QFStateBar::Show(bool show) {
    fade.Cancel();
    fade = CanvasGroupEffect::Show(node, show);
}

void QFStateBar::Replace(int index) {
    // Stored before the early return, since Tab_StageSelect reads it to decide whether a world
    // switch rebuilds the map.
    barIndex = index;
    // Pages before the world map leave the amounts as they stand, and a running count with them.
    if (index < LobbyPage::WorldMap) return;
    gold->Show(UserInfo::VorAva());
    gem->Show(UserInfo::Beads());
}

void QFStateBar::StageModeUpdate() {
    txtMedal->SetText(std::to_string(UserInfo::TotalMedal()));
}

void QFStateBar::WorldChange(StageMode world) {
    // While worldLoading is active a switch is under way, and a second one would restart the tween
    // in the middle of it.
    if (world == UserInfo::StageModeValue() || worldLoading->ActiveSelf()) return;
    // WoolMode needs no condition; the other worlds need at least one cleared line stage.
    if (world != StageMode::WoolMode && !ItemLineCheck()) {
        SystemUI::ShowPopup(DataMgr::GetString("_info_new_worlds_condition_close"));
        return;
    }
    SetWorldCheckIcon(world);
    SetSwitching(true);
    SoundMgr::Play("worldChange");
    loadingTween->Play(false, [this, world] {
        // The chapter returns to 0 before EnterWorld raises the event that rebuilds the map.
        UIMgr::Instance->worldmapScroll->SetChapter(0);
        EnterWorld(world);
    });
}

// The order counts: the world is stored and the medals replaced before StageModeUpdate prints
// their total, and listeners to updateStageMode find both done.
void QFStateBar::EnterWorld(StageMode world) {
    UserInfo::SetStageModeValue(world);
    UserInfo::ReplaceMedal();
    StageModeUpdate();
    updateStageMode.Raise(world, true);
    ShowMedalsOf(world);
    loadingTween->Play(true, [this] { SetSwitching(false); });
}

void QFStateBar::SetSwitching(bool switching) {
    worldLoading->SetActive(switching);
    for (const StageMode world : kWorlds) WorldButton(world).SetInteractable(!switching);
}

Button& QFStateBar::WorldButton(StageMode world) const {
    if (world == StageMode::SpeedMode) return *btnPuzzleMode;
    // Any world other than SpeedMode and ItemMode ends at btnLineMode.
    return world == StageMode::ItemMode ? *btnItemMode : *btnLineMode;
}

void QFStateBar::SetWorldCheckIcon(StageMode world) {
    // Copies a local position, so the icon lines up only if it shares the buttons' parent.
    worldCheckIcon->SetLocalPosition(WorldButton(world).node->LocalPosition() + Vec2(0, kCheckIconLift));
}

void QFStateBar::ShowMedalsOf(StageMode world) {
    btnMedals->SetActive(world != StageMode::WoolMode);
}

void QFStateBar::ShowMedalTooltip() {
    tooltipMedals->SetActive(true);
    tooltipCloser.Cancel();
    // The next press anywhere hides the tooltip, and the listener cancels itself so that it works
    // once. Cancelling before this line keeps repeated taps from leaving an older listener behind.
    tooltipCloser = EventSystem::Pressed().Add(this, [this] {
        tooltipCloser.Cancel();
        tooltipMedals->SetActive(false);
    });
}
