// How the play panel behaves in one mode. A mode is made for each showing of the panel, on a node that fills it, and is
// destroyed when the stage is torn down: its routines, listeners and effects end with it. By itself it sets nothing up.
#pragma once

#include <functional>
#include <string>

#include "board/BoardHost.h"
#include "engine/scene/Component.h"
#include "protocol/Protocol.h"
#include "ui/SystemPopup.h"
#include "ui/effects/EffectAmtCtrl.h"

class Board;
class Panel_Game;
class PlayBars;

class PlayMode : public Component {
public:
    // What the bars take from the height of the board.
    struct Reserves {
        float top = 320;
        float bottom = 100;
    };

    static PlayMode* Create(GameMode gameMode, Panel_Game& panel);
    explicit PlayMode(Panel_Game& panel);

    // The panel calls these three in turn as it is shown. All bars are hidden before the second, and play is off
    // before the third.
    virtual std::string Music() const { return "stage_0"; }
    virtual Reserves SetUpBars() { return {}; }
    virtual void Ready() {}

    // The player's picture is complete.
    virtual void ClearRoutine() {}
    // While it is, the panel refuses to close.
    virtual bool IsClearPending() const { return false; }
    // The back key or the pause button.
    virtual void OnEscape() {}
    // Leaving now would cost the player what is being played for, so that even a close of the window asks first.
    virtual bool CostsToLeave() const { return false; }
    // Asks whether to leave at that cost; `onOk` runs on a yes.
    virtual Ref<SystemPopup> AskToLeave(Action onOk);
    // The player leaves for good, as when the window closes: the mode tells whoever must know, then `then` runs.
    virtual void LeaveThen(const std::function<void()>& then) { then(); }

    // For the landmarks that only this mode has.
    virtual Vec2 Locate(BoardHost::Landmark /*landmark*/) const { return Vec2(0); }

    // In the middle of the board, above the bars.
    void PlayEffect(std::string_view templatePath);
    // The same, for the stage's start and clear banners: one replaces the other, which a quick last line would
    // otherwise leave beneath it.
    void PlayBanner(std::string_view templatePath);

protected:
    // Every frame while play is on.
    virtual void Tick(float /*seconds*/) {}

    Panel_Game& panel;
    Board& board;
    PlayBars& bars;

private:
    void OnUpdate() override;

    Ref<EffectAmtCtrl> banner;
};
