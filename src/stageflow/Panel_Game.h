// The play panel, as the rest of the client sees it. It holds the board, the bars and the clock, and the switch that
// lets the player play. Everything that differs between modes is a PlayMode's, which lasts for one showing.
#pragma once

#include <functional>

#include "stageflow/BoardBridge.h"
#include "stageflow/StageClock.h"
#include "ui/PanelBase.h"
#include "ui/SystemPopup.h"

class Board;
class Particles;
class PlayBars;
class PlayMode;

class Panel_Game : public PanelBase {
public:
    Panel_Game();

    Child<Board> board;
    Child<PlayBars> bars;
    StageClock clock{*this};

    // The clock and the buttons need it. Cleared directly, it leaves the board open to the pointer.
    bool playing = false;
    bool setPlayingBan = false;

    // Sets the panel up for GamePlayInfo::GameMode.
    bool Open() override;
    // Back to the lobby, unless a clear is being reported. With `esc` it is up to the mode, which may ask first.
    bool Close() override { return Close(false); }
    bool Close(bool esc) override;
    // Whether leaving now would cost the player, as leaving a battle before its result does.
    bool CostsToLeave() const;
    // Asks whether to leave at that cost, where something is at stake; `onOk` runs on a yes, even once the panel has
    // gone.
    Ref<SystemPopup> AskToLeave(Action onOk);
    // Back to the lobby, whatever is going on.
    void Leave();
    // Leaves for good, as when the window closes, telling whoever must know first; then `then` runs.
    void LeaveThen(const std::function<void()>& then);
    // Tears the stage down and sets it up anew.
    void Restart();

    void SetPlaying(bool on);
    bool IsPlaying() const { return playing && !paused; }
    // Hides the picture and holds play, whichever way it is switched meanwhile.
    void SetPaused(bool on);

    // The picture is complete. Only the first call of a showing counts.
    void GameClear();
    // The flourish at the end of a stage or a battle.
    void PlayClosingEffects();
    void CashReset();

    void OnButtonPuase();

    PlayMode* Mode() const;

private:
    void OnLoad() override;
    void MainReady();
    void TearDown();
    void Celebrate();
    Routine UnloadAfterLobbyOpen();

    Child<Particles> clearEffect;
    BoardBridge bridge{*this};
    Ref<PlayMode> mode;
    Subscription closing;
    bool takesPointer = false;
    bool paused = false;
    bool cleared = false;
};
