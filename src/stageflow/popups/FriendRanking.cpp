/*
 * Ranks the player among friends on one stage. Show draws from the replies kept in UserInfo while
 * they are fresh; otherwise it empties the rows and asks the server. A reply first updates the
 * shared user data and then, if its stage is still the one shown, the rows. Freshness depends on
 * the reply's time and on the number of friends at that moment.
 */
#include "stageflow/popups/FriendRanking.h"

#include "net/NWMgr.h"
#include "net/Request.h"
#include "stageflow/popups/ReadyPopup.h"
#include "stageflow/popups/StageFriendData.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(FriendRanking);

namespace {

FriendData* FindFriend(const std::string& uuid) {
    const auto found = std::ranges::find(UserInfo::friendDatas, uuid, &FriendData::uuid);
    return found == UserInfo::friendDatas.end() ? nullptr : &*found;
}

// The three fields are cleared first, so a world that is missing from the list ends up with no
// stage. Item stages are those from itemStageStartIdx up to just below lineStageStartIdx, which is
// why the line range is tested first. If a world appears twice, the later entry wins.
void SetTopStages(FriendData& player, std::span<const int> stages) {
    player.topStageId = player.topItemStageId = player.topLineStageId = UserInfo::kNoStage;
    for (const int stage : stages) {
        if (stage >= Define::lineStageStartIdx) {
            player.topLineStageId = stage;
        } else if (stage >= Define::itemStageStartIdx) {
            player.topItemStageId = stage;
        } else {
            player.topStageId = stage;
        }
    }
}

// Keeps what a reply tells of the friends' progress and of the player's own score.
void Learn(int stage, std::span<const std::string> texts) {
    bool friendsMoved = false;
    for (const StageFriendData& entry : StageFriendData::ParseAll(texts)) {
        if (FriendData* player = FindFriend(entry.uuid)) {
            SetTopStages(*player, entry.topStages);
            friendsMoved |= !entry.topStages.empty();
        } else if (entry.uuid == UserInfo::Uuid() && entry.score > 0) {
            UserInfo::SetStageScore(stage, entry.score);
        }
    }
    // One redraw after the loop serves all the friends in the reply.
    if (friendsMoved) ReadyPopup::RedrawMap();
}

}  // namespace

void FriendRanking::Show(int stageTotalIdx) {
    // Set before drawing, because Draw looks up the player's best score by it.
    shownStage = stageTotalIdx;
    if (IsFresh(shownStage)) return Draw(*UserInfo::TryGetStageFriendDatas(shownStage));
    Draw({}, false);
    Fetch(shownStage);
}

// With a reply at 1,000,000 ms the data is fresh up to 1,059,999 and stale from 1,060,000. A
// different number of friends also makes it stale, as a new friend would be missing from it.
bool FriendRanking::IsFresh(int stage) const {
    const auto fetched = cooldownDic.find(stage);
    return UserInfo::TryGetStageFriendDatas(stage) && fetched != cooldownDic.end() &&
           UserInfo::nowServerMs() - fetched->second < stageFriendCooldown &&
           prevFriendCount == UserInfo::friendDatas.size();
}

void FriendRanking::Fetch(int stage) {
    Request(NWMgr::senderM->StageFriendData(stage))
        .InBackground()
        .Then([self = Ref(this), stage](const OneMessage& reply) {
            const auto& list = reply.stagefrienddata().frienddata();
            const std::vector<std::string> texts(list.begin(), list.end());
            UserInfo::AddStageFriendDatas(stage, texts);
            Learn(stage, texts);
            // The reply is stored and learnt from even if the ranking is gone by now; what follows
            // touches its own members.
            if (!self) return;
            self->cooldownDic[stage] = UserInfo::nowServerMs();
            self->prevFriendCount = UserInfo::friendDatas.size();
            // The player may have moved on to another stage while the request was out. The reply
            // is then kept for later but not drawn.
            if (self->shownStage == stage) self->Draw(texts);
        });
}

void FriendRanking::Draw(std::span<const std::string> texts, bool answered) {
    std::vector<StageFriendData> friendDatas = StageFriendData::ParseAll(texts);
    // Filtered before the places are given out by index, so that dropped entries leave no gaps in
    // the ranking.
    std::erase_if(friendDatas, [](const StageFriendData& entry) {
        return entry.score <= 0 || !(FindFriend(entry.uuid) || entry.uuid == UserInfo::Uuid());
    });
    StageFriendData::Sort(friendDatas, UserInfo::SelectedWorld() == World::Line);

    for (int place = 0; place < rankingNodes.size(); ++place) {
        if (place < std::ssize(friendDatas)) {
            rankingNodes[place]->SetRankingNode(place, friendDatas[place].uuid, friendDatas[place].score);
        } else {
            rankingNodes[place]->SetRankingNode(RankingNode::NONE, "", 0);
        }
    }
    txtNoFriends->SetActive(answered && friendDatas.empty());
    // Learn has run before a reply is drawn, so a score the server knew of is already included
    // here.
    const int best = UserInfo::GetStageScore(shownStage);
    txtMyScore->SetText(best > 0 ? RankingNode::ScoreText(best) : "-");
}
