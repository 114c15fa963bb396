#pragma once

#include <vector>

#include "protocol/Protocol.h"
#include "state/mail/UserMailData.h"

// The player's mailbox.
class PlayerMail {
public:
    // The newest first.
    static std::vector<UserMailData> userMailDataList;

    // Replaces the mailbox with the mails that have not expired.
    static void SettingUserMail(const OneMessage::LobbyCheck& mailData);
};
