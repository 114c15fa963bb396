#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One mail in the player's mailbox.
struct UserMailData {
    // Its title and content are finished texts, and no keys.
    static constexpr int kTranslatedMail = 83001;

    int64_t receiveTime = 0;
    int mailID = 0;
    std::string titleKey;  // a text key or the text itself, like contentKey
    std::string contentKey;
    std::string fromName = "GM";
    int itemID = 0;
    int itemCount = 0;
    std::vector<std::string> strs;  // the arguments of both texts

    // The mail as it is to be shown. Its id tells where its texts come from: a table, keys, or the mail itself.
    UserMailData GetConvertData() const;

    // A mail is kept for 15 days.
    bool IsExpired() const;
    std::string GetRemainTime() const;
    // "Receive all" takes every mail.
    bool IsGetAllTarget() const { return true; }
};
