// All that the board needs of the play panel around it.
#pragma once

#include "board/IComboCountChecker.h"
#include "engine/core/Math.h"

class BoardHost {
public:
    // Where flying effects start and end.
    enum class Landmark { ItemButton, AutoDrawButton, BellTimer, Opponent };

    virtual bool IsPlaying() const = 0;
    virtual void SetPlaying(bool on) = 0;  // a bomb stops play while it goes off
    virtual void GameClear() = 0;          // asked whenever no line is left, so perhaps more than once

    virtual float RemainingTime() const = 0;
    virtual void AddPlayTime(float seconds) = 0;  // up to the stage's full time
    virtual IComboCountChecker& ComboCountChecker() = 0;
    virtual void AddScore(int score) = 0;
    virtual void SetScoreEffect() = 0;

    // The counter of the player's own remaining lines.
    virtual void CompleteNode(int count) = 0;
    virtual void SetRemainNode(int count) = 0;
    virtual bool IsClear() const = 0;

    // Items, by their index in UserInfo::useInGameItems. A request goes to the bar that holds the item's button.
    virtual void UseRequestStageItem(int slot, int consumCount, bool mustUse) = 0;
    virtual void ShowItemUse(int slot) = 0;             // it has taken effect: its new count, and its button's effect
    virtual void ShowAutoLineUse(int cellsToKnit) = 0;  // for each cell of an auto-drawn line, and then with 0

    virtual Vec2 Locate(Landmark landmark, int slot) const = 0;  // on the canvas; the slot is that of an ItemButton

protected:
    ~BoardHost() = default;
};
