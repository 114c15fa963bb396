#include "stageflow/popups/RankingNode.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(RankingNode);

namespace {

struct Portrait {
    int yarnId = ItemID::YarnEnd;
    std::optional<std::string> name;
    bool hasPass = false;
};

Portrait PortraitOf(const std::string& uuid) {
    if (uuid.empty()) return {};
    const auto known = std::ranges::find(UserInfo::friendDatas, uuid, &FriendData::uuid);
    if (known != UserInfo::friendDatas.end()) {
        return {known->yarnId, known->nickname, known->seasonpass == UserInfo::seasonInfo().seasonid()};
    }
    if (uuid != UserInfo::Uuid()) return {};
    return {UserInfo::delegateYarn.id(), UserInfo::Name(), UserInfo::seasonInfo().ownedpass()};
}

}  // namespace

void RankingNode::Configure(Attributes& attributes) {
    ReadSprite(attributes, "first", sprites[FIRST]);
    ReadSprite(attributes, "second", sprites[SECOND]);
    ReadSprite(attributes, "third", sprites[THIRD]);
}

std::string RankingNode::ScoreText(int64_t score) {
    // Points are grouped by thousands as everywhere else that shows them, the target score beside them included.
    return UserInfo::SelectedWorld() == World::Line ? TKUtility::GetMsToTimeString(score) : FormatValue(score, "#,0");
}

void RankingNode::SetRankingNode(int rank, const std::string& uuid, int64_t score) {
    const Portrait portrait = PortraitOf(uuid);
    const YarnData* yarn = DataMgr::GetYarnData(portrait.yarnId);
    userBg->SetSprite(IconMgr::GetBigRateIcon(yarn ? yarn->rate : YarnRate{}));
    userBgAddon->SetActive(portrait.hasPass);
    userIcon->SetSprite(IconMgr::GetYarnIcon(portrait.yarnId));
    // A vacant row keeps only the faint shape of a yarn, as an empty seat, so that it never passes for a nameless
    // friend.
    userBg->node->alpha = portrait.name ? 1.0f : kVacantAlpha;

    userName->SetActive(portrait.name.has_value());
    userName->SetText(portrait.name.value_or(""));
    userScore->SetActive(portrait.name.has_value());
    userScore->SetText(ScoreText(score));

    imgRank->SetActive(rank <= THIRD);
    if (rank <= THIRD) imgRank->SetSprite(sprites.at(rank));
    txtRank->SetActive(rank == FOURTH || rank == FIFTH);
    txtRank->SetText(std::to_string(rank + 1));
}
