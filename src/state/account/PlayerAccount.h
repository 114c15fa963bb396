#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "protocol/Protocol.h"
#include "state/account/TutorialModule.h"

// The account replies of the login, kept whole and changed in place. They are empty while nobody is signed in.
class PlayerAccount {
public:
    static constexpr int64_t kPushRefused = -1;

    static OneMessage::AccountCheck account;
    static OneMessage::AccountCheck2 account2;

    // When the player agreed to news [0] and to advertising [1], in server time; 0 while never asked.
    static inline std::array<int64_t, 2> pushDatas{};

    static constexpr TutorialModule tutorialModule{account};
    // The login server offered to skip the tutorials.
    static inline bool SkipTutorial = false;

    // Both replies have been taken.
    static bool IsLoginComplete() { return loginComplete; }
    static const std::string& Uuid() { return account.uuid(); }
    static const std::string& Name() { return account.name(); }
    static void SetName(const std::string& name) { account.set_name(name); }

private:
    friend class UserInfo;

    static inline bool loginComplete = false;

    static void TakeSecondReply(const OneMessage::AccountCheck2& reply);
    static void Clear();
};
