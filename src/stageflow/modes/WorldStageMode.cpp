/*
 * Sets up what the built-in stages share around the board: the stage count for ads, the bars, the
 * banner and the lesson, and it starts the flow that reports a clear. Stage and lesson are settled
 * in the constructor, so they stay the same for the whole play.
 */
#include "stageflow/modes/WorldStageMode.h"

#include "meta/ads/AdMgr.h"
#include "stageflow/AdPacing.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/clear/WorldClearFlow.h"
#include "stageflow/tutorials/StageTutorials.h"
#include "state/UserInfo.h"

namespace {

constexpr float kRoomAboveBanner = 50;

}  // namespace

WorldStageMode::WorldStageMode(Panel_Game& panel)
    : SingleStageMode(panel), stage(UserInfo::stageTotalIdx()), lessonDue(StageTutorials::CheckTutorialMode(stage)) {}

PlayMode::Reserves WorldStageMode::SetUpBars() {
    AdPacing::CountStage();
    ShowBars();
    const float banner = lessonDue ? 0 : AdMgr::ShowBanner(true);
    bars.MakeRoomForBanner(banner);
    // A banner of 90.6 reserves trunc(140.6) = 140 at the bottom, unless the default reserve is
    // larger.
    return {kTopReserve, std::max(std::trunc(banner + kRoomAboveBanner), Reserves().bottom)};
}

void WorldStageMode::BeginLesson() {
    if (lessonDue) StageTutorials::Begin(stage, panel, *node);
}

void WorldStageMode::ReportClear(const StageOutcome& outcome, int medal) {
    auto* flow = node->Add<WorldClearFlow>(panel, outcome, stage);
    clearFlow = flow;
    flow->Report(medal);
}
