// What the stages played alone share: the opening, the replies to item uses, the pause question and the clear flow.
#pragma once

#include "stageflow/StageOutcome.h"
#include "stageflow/modes/PlayMode.h"

class ClearFlow;

class SingleStageMode : public PlayMode {
public:
    using PlayMode::PlayMode;

    std::string Music() const override;
    void Ready() final;
    bool IsClearPending() const override;
    void OnEscape() override;

protected:
    static constexpr float kTopReserve = 200;

    // Builds the board with its blocks and ends, and fills the bars.
    virtual void SetUpBoard(const FrameData& picture) = 0;
    // A lesson switches play on by itself.
    virtual bool HasLesson() const { return false; }
    // The stage is given up, for the lobby or for another try.
    virtual void OnAbandoned(bool /*retry*/) {}

    void ShowTimedBars();
    // The board of a stage with a countdown, blocks and the four items.
    void SetUpTimedBoard(const FrameData& picture);
    void CountRemainingLines();
    // The points so far with the bonuses of a clear, which the bottom bar then shows.
    StageOutcome ScoreClear();

    Ref<ClearFlow> clearFlow;

private:
    Routine Opening();
    void ListenToItemUses();
};
