/*
 * Reports the clear of a built-in stage and books the reply into the player's record, rewards and
 * continue state. Once the reply is accepted the drawn lines are cleared from the snapshots and
 * the picture is shown, after which the base class leads on to the result.
 */
#include "stageflow/clear/WorldClearFlow.h"

#include "board/Board.h"
#include "data/DataMgr.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "net/NWMgr.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/popups/Pop_SingleResult.h"
#include "ui/UIMgr.h"

namespace {

// Stage numbers count from 0 here, so number 1 logs clear_stage_2 and number 19 logs
// clear_stage_20.
constexpr std::pair<int, const char*> kMilestones[] = {{1, "clear_stage_2"}, {19, "clear_stage_20"}};

}  // namespace

void WorldClearFlow::Report(int medal) {
    // The event is logged as the report goes out, whether or not the server accepts it.
    for (const auto& [milestone, event] : kMilestones) {
        if (stage == milestone) Device::GetAnalytics().LogEvent(event, {});
    }
    // Only the stages without a countdown keep their play time, so none has gone beyond its limit.
    const int64_t extendPlayTime = 0;
    AwaitReply(NWMgr::senderM->StageClear(stage, medal, outcome.finalPoint, outcome.playTime, extendPlayTime),
               [stage = stage](const OneMessage& accepted) { Book(stage, accepted.stageclear()); });
}

void WorldClearFlow::Book(int stage, const OneMessage::StageClear& clear) {
    if (clear.has_addreward()) {
        UserInfo::ChapterOpenReward = true;
        UserInfo::ChapterOpenRewardItem = clear.addreward();
    }
    // A stage booked as cleared must not be offered for continuing, so the flag and the stage
    // number are reset together.
    UserInfo::GameContinue = false;
    UserInfo::ContinueStageId = UserInfo::kNoStage;
    UserInfo::AddClearReward(clear.getexp());
    UserInfo::ChangeSeasonCheck(clear.timems());
    UserInfo::SetStageInfo(true, stage, clear.medal(), clear.score());
    BookRewards(clear);
}

void WorldClearFlow::OnAccepted() {
    // The lines are cleared only now, on an accepted reply. After a lost report they remain in the
    // snapshot, and the stage can be taken up again.
    panel.board->gameSnapShot.ClearDrawLine();
    if (UserInfo::isLineMap()) panel.board->lineModeSnapShot.ClearDrawLine();
    ShowPicture(stage, DataMgr::GetStageName(stage));
}

bool WorldClearFlow::MayDoubleRewards() const {
    return !StageLibrary::IsBigStage(stage);
}

OneMessage::Type WorldClearFlow::ClaimAdReward() const {
    return NWMgr::senderM->StageClearAdReward(stage);
}

void WorldClearFlow::OpenResult(ResultPopup::AnswerCallback answer) {
    UIMgr::Instance->singleResult->Open(outcome, &reply.stageclear(), adReward, std::move(answer));
}
