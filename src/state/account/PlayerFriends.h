#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/Protocol.h"
#include "state/account/FriendData.h"

// The player's friends, and whom the player has already asked or sent a present today.
class PlayerFriends {
public:
    static std::vector<FriendData> friendDatas;
    static std::vector<std::string> friendRequestCooldowns;
    static std::vector<std::string> friendSendVoravaCooldowns;

    // Reads "uuid|name,yarn/exp,medals,pass,login,score|speed/item/line/special" up to the first unreadable part.
    static FriendData StringToFriendData(std::string_view text);

private:
    friend class UserInfo;

    static void Load(const Repeated<std::string>& friendList);
    static void StartDay(const OneMessage::DailyRefresh& refresh);
    static void Clear();
};
