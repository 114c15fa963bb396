// The play panel as the board needs it: it passes the board's questions and news on to the clock and the bars.
#pragma once

#include "board/BoardHost.h"

class Panel_Game;
class UntimedTopBar;

class BoardBridge final : public BoardHost {
public:
    explicit BoardBridge(Panel_Game& panel) : panel(panel) {}

    bool IsPlaying() const override;
    void SetPlaying(bool on) override;
    void GameClear() override;

    float RemainingTime() const override;
    void AddPlayTime(float seconds) override;
    IComboCountChecker& ComboCountChecker() override;
    void AddScore(int score) override;
    void SetScoreEffect() override;

    void CompleteNode(int count) override;
    void SetRemainNode(int count) override;
    bool IsClear() const override;

    void UseRequestStageItem(int slot, int consumCount, bool mustUse) override;
    void ShowItemUse(int slot) override;
    void ShowAutoLineUse(int cellsToKnit) override;

    Vec2 Locate(Landmark landmark, int slot) const override;

private:
    // Null for the items of the basic bar.
    UntimedTopBar* OwnBarOf(int slot) const;

    Panel_Game& panel;
};
