/*
 * Reports the clear of a player-made stage, books what the reply grants and opens the result. A
 * grand prix stage gets the popup of the built-in stages and any other its own kind, and the medal
 * code sent to the server differs in the same way.
 */
#include "stageflow/clear/UserClearFlow.h"

#include "net/NWMgr.h"
#include "stageflow/popups/Pop_CustomResult.h"
#include "stageflow/popups/Pop_SingleResult.h"
#include "ui/UIMgr.h"

namespace {

constexpr int kOutsideGrandprix = 10;  // added to the medals, which then only raise the prize

}  // namespace

void UserClearFlow::Report() {
    // With two medals a grand prix stage sends 2, any other stage 12.
    const int medalCode = outcome.MedalCount() + (item->IsGrandprix() ? 0 : kOutsideGrandprix);
    // The handler shares ownership of the item, so the booking does not depend on this flow being
    // alive.
    AwaitReply(NWMgr::senderM->ClearCustomStage(item->uuid, medalCode, outcome.playTime, 0),
               [item = item](const OneMessage& accepted) { Book(*item, accepted.customstageclear()); });
}

void UserClearFlow::Book(const GalleryItem& item, const OneMessage::CustomStageClear& clear) {
    std::vector<std::string>& paid = UserInfo::cleardUserStageUuid;
    // A stage that is cleared again must not enter the list twice.
    if (std::ranges::find(paid, item.uuid) == paid.end()) paid.push_back(item.uuid);
    UserInfo::AddClearReward(clear.getexp());
    UserInfo::ChangeSeasonCheck(clear.timems());
    UserInfo::SetUserStageInfo(true, item.StageTotalIdx(), clear.medal());
    BookRewards(clear);
}

OneMessage::Type UserClearFlow::ClaimAdReward() const {
    return NWMgr::senderM->StageClearAdReward(item->uuid);
}

void UserClearFlow::OpenResult(ResultPopup::AnswerCallback answer) {
    const OneMessage::CustomStageClear* clear = &reply.customstageclear();
    if (item->IsGrandprix()) {
        UIMgr::Instance->singleResult->Open(outcome, clear, adReward, std::move(answer));
    } else {
        UIMgr::Instance->customResult->Open(clear, UserInfo::CustomStageDetail, outcome, std::move(answer));
    }
}
