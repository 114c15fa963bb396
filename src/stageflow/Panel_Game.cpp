/*
 * Runs the play panel through its showings. Open leads to MainReady, which resets the flags,
 * creates the mode, and readies the bars and then the board, with play still switched off.
 * GameClear stops play and leaves the celebration to the end of the frame. Leave starts the
 * routine that tears the stage down and opens the lobby, while Restart goes from TearDown straight
 * back to MainReady, so what the one undoes the other must set up again.
 */
#include "stageflow/Panel_Game.h"

#include "assets/AssetManager.h"
#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "engine/time/Timers.h"
#include "foundation/SoundMgr.h"
#include "meta/ads/AdMgr.h"
#include "net/NWMgr.h"
#include "stageflow/CameraShots.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/modes/PlayMode.h"
#include "state/UserInfo.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Panel_Game);

namespace {

constexpr float kDragThresholdCM = 0.25f;
constexpr float kMusicAfterClear = 0.75f;

}  // namespace

Panel_Game::Panel_Game() : board(this, "board"), bars(this, "bars"), clearEffect(this, "clearEffect") {}

PlayMode* Panel_Game::Mode() const {
    return mode;
}

void Panel_Game::OnLoad() {
    board->host = &bridge;
    BoardItems& items = board->items;
    for (TopBar* bar : bars->TopBars()) {
        if (bar->btnPause) bar->btnPause->onClick.Add(this, &Panel_Game::OnButtonPuase);
        // The handler outlives OnLoad, but the reference it holds is to a member of the board, not
        // to a local object.
        bar->onReceiveStageItemUse = [&items](int itemID, int count) { items.ReceiveStageItemUse(itemID, count); };
    }

    const auto& itemButtons = bars->topUI_Basic->tkInItembuttons;
    for (int slot = 0; slot < itemButtons.size(); ++slot) {
        // The slot is captured by value, since the loop variable changes and is gone by the time
        // of a click.
        itemButtons[slot]->button->onClick.Add(this, [&items, slot] { items.OnItemButtonUp(slot); });
    }
    bars->topUI_Big->btnItem->button->onClick.Add(&items, &BoardItems::OnItemButtonUp_AutoDrawer);
    bars->topUI_Big->btnADCharging->onClick.Add(bars->topUI_Big.Get(), &TKTopUI_Big::BuyAutoDrawer_AD);
    bars->topUI_Line->btnItem->button->onClick.Add(&items, &BoardItems::OnItemButtonUp_Hint);
    bars->topUI_Line->btnADCharging->onClick.Add(this, [this] {
        if (IsPlaying()) bars->topUI_Line->BuyHint_AD();
    });
}

bool Panel_Game::Open() {
    if (!PanelBase::Open()) return false;
    MainReady();
    return true;
}

void Panel_Game::MainReady() {
    SystemUI::SetTouchFXScale(1, 1, 1);
    UIMgr::SetDragThreshold(kDragThresholdCM);
    UserInfo::VersusContinue = false;
    AdMgr::bannerScreen = "InGame";
    // This comes before SetPlaying below, which reads both flags. A `cleared` left over from the
    // last showing would keep play from ever being switched on.
    paused = cleared = false;

    mode = PlayMode::Create(GamePlayInfo::GameMode, *this);
    SoundMgr::PlayBgm(mode->Music());
    board->gameSnapShot.Init();
    board->lineModeSnapShot.Init();
    bars->Reset();

    // The bars are set up before the board, because Init needs the room they reserve at the top
    // and the bottom.
    const PlayMode::Reserves reserves = mode->SetUpBars();
    bars->topUI_Common->SetObserverRemainCount(GamePlayInfo::MyPlayerIndex());
    board->Init(reserves.top, reserves.bottom);
    CashReset();
    SetPlaying(false);
    mode->Ready();
}

void Panel_Game::TearDown() {
    // The ban has to go first, or SetPlaying would return early and leave the board taking input
    // during the teardown.
    setPlayingBan = false;
    SetPlaying(false);
    if (mode) mode->node->Destroy();
    clock.CloseOffer();
    board->TearDown();
    bars->topUI_Basic->DeActiveStageItem();
    bars->topUI_Common->Dispose();
    clearEffect->StopAndClear();
}

void Panel_Game::Restart() {
    TearDown();
    MainReady();
}

void Panel_Game::SetPlaying(bool on) {
    if (setPlayingBan) return;
    // After a clear, `on` has no effect until MainReady. takesPointer keeps the switch through a
    // pause: if play is switched off while paused, SetPaused(false) leaves the input off.
    playing = takesPointer = on && !cleared;
    board->SetInputEnabled(takesPointer && !paused);
}

void Panel_Game::SetPaused(bool on) {
    paused = on;
    board->SetBlank(paused);
    board->SetInputEnabled(takesPointer && !paused);
}

void Panel_Game::CashReset() {
    board->dragInfo.nowNode = board->dragInfo.prevNode = nullptr;
    board->model.allDrawablePixelCount = 0;
    clock.remainingTime = 0;
    bars->topUI_Basic->CashResetCombo();
}

void Panel_Game::GameClear() {
    // The exchange tests and sets the flag in one step, so a second call returns here. Without a
    // mode it isn't reached, and the flag stays as it was.
    if (!mode || std::exchange(cleared, true)) return;
    setPlayingBan = false;
    SetPlaying(false);
    // A blast completes several lines at once, and the last of them have yet to pay their points and coins.
    Timers::AtFrameEnd(mode, [this] { Celebrate(); });
}

void Panel_Game::Celebrate() {
    bars->topUI_Basic->SetTimeGauge(clock.remainingTime, clock.basePlayTime);
    PlayClosingEffects();
    CameraShots::Closing(*mode, *board);
    mode->PlayBanner("effect/singleClear");
    mode->ClearRoutine();
}

void Panel_Game::PlayClosingEffects() {
    board->EffectDestroy();
    clearEffect->Play();
    if (SoundMgr* sound = SoundMgr::Instance()) sound->SetFadeBgmVolume(kMusicAfterClear);
}

void Panel_Game::OnButtonPuase() {
    // A pause is refused in the middle of a drag.
    if (IsPlaying() && !board->dragInfo.dragFlag) Close(true);
}

bool Panel_Game::Close(bool esc) {
    // Nothing is closed twice, nor while the mode has a clear pending.
    if (!IsActive() || closing.Active() || (mode && mode->IsClearPending())) return false;
    if (esc) {
        if (mode) mode->OnEscape();
        // With `esc` the answer is false even if the mode goes on to leave: true means that this
        // call itself went through to Leave.
        return false;
    }
    Leave();
    return true;
}

bool Panel_Game::CostsToLeave() const {
    return IsActive() && mode && mode->CostsToLeave();
}

Ref<SystemPopup> Panel_Game::AskToLeave(Action onOk) {
    return mode ? mode->AskToLeave(std::move(onOk)) : Ref<SystemPopup>();
}

void Panel_Game::Leave() {
    if (closing.Active()) return;
    AdMgr::HideBanner();
    // The subscription marks the panel as leaving, and both Leave and Close check it.
    closing = Start(UnloadAfterLobbyOpen());
}

void Panel_Game::LeaveThen(const std::function<void()>& then) {
    // The mode takes over `then` and decides when it runs. Without a mode there is nobody to tell,
    // so it runs at once.
    if (mode) return mode->LeaveThen(then);
    then();
}

Routine Panel_Game::UnloadAfterLobbyOpen() {
    SystemUI::SetLoading(true);
    // The loading screen gets a frame to appear before the teardown and the unloading begin.
    co_await NextFrame();
    TearDown();
    AssetManager::UnloadUnusedAssets();
    SystemUI::SetLoading(false);
    if (!UserInfo::IsTrailer) Navigation::Current().OpenLobby();
    // The base class is named because this panel's own Close turns the call down while `closing`
    // is active, as it is during this routine.
    PanelBase::Close();
}
