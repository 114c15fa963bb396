/*
 * Parses the server's friend strings into records and restarts the per-day lists when a new game
 * day comes.
 */
#include "state/account/PlayerFriends.h"

#include "foundation/TextFields.h"

std::vector<FriendData> PlayerFriends::friendDatas;
std::vector<std::string> PlayerFriends::friendRequestCooldowns;
std::vector<std::string> PlayerFriends::friendSendVoravaCooldowns;

FriendData PlayerFriends::StringToFriendData(std::string_view text) {
    const TextFields fields(text, ',');
    const TextFields names(fields[0], '|');
    const TextFields yarn(fields[1], '/');
    const TextFields scores(fields[5], '|');
    const TextFields stages(scores[1], '/');

    FriendData data{.uuid = std::string(names[0]), .nickname = std::string(names[1])};
    // The chain stops at the first failure, and what follows keeps its default:
    // "u1|Ann,7/250,x,1,99,30|5/6/7/8" yields yarn 7 with exp 250, but pass, login, score and
    // stages stay 0 because the medals can't be read.
    [[maybe_unused]] const bool complete =
        names.size() > 1 && yarn.Read(0, data.yarnId) && yarn.Read(1, data.yarnExp) && fields.Read(2, data.medals) &&
        fields.Read(3, data.seasonpass) && fields.Read(4, data.loginDate) && scores.Read(0, data.trailerScore) &&
        stages.Read(0, data.topStageId) && stages.Read(1, data.topItemStageId) && stages.Read(2, data.topLineStageId) &&
        stages.Read(3, data.specialCount);
    return data;
}

void PlayerFriends::Load(const Repeated<std::string>& friendList) {
    friendDatas.clear();
    for (const std::string& text : friendList) {
        // An empty entry would otherwise become a friend without an id.
        if (!text.empty()) friendDatas.push_back(StringToFriendData(text));
    }
}

void PlayerFriends::StartDay(const OneMessage::DailyRefresh& refresh) {
    friendRequestCooldowns.clear();
    // The server's list replaces the old one, so a refresh applied twice adds no duplicates.
    friendSendVoravaCooldowns.assign(refresh.pointsend().begin(), refresh.pointsend().end());
}

void PlayerFriends::Clear() {
    friendDatas.clear();
    friendRequestCooldowns.clear();
    friendSendVoravaCooldowns.clear();
}
