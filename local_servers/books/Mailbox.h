// A player's mail. Each holds one item and is kept for fifteen days.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Record.h"
#include "local_servers/realm/Account.h"

namespace servers {

struct Mail {
    // Clients show the texts "_mailtitle_ID" and "_mailcontent_ID" for ids from 81001 on, and from 82001 on fill them
    // with the arguments.
    static constexpr int kWelcome = 80001;  ///< described by the mail table
    static constexpr int kGift = 81001;
    static constexpr int kAttendance = 81002;
    static constexpr int kNoRoom = 81003;
    static constexpr int kCoupon = 81004;
    static constexpr int kDailyPackage = 81010;
    static constexpr int kFromFriend = 82001;

    int64_t receivedMs = 0;  ///< also its identity
    int mailId = 0;
    int itemId = 0;
    int count = 0;
    std::string arguments;  ///< joined by "/"; no commas
    RECORD("Mail", receivedMs, mailId, itemId, count, arguments)
};

class Mailbox {
public:
    explicit Mailbox(const Account& account);

    void Send(int mailId, int itemId, int count, const std::string& arguments = {}) const;

    /// Oldest first. Erase a mail when its item has been given.
    std::vector<Mail>& Mails() const;

private:
    struct Record;
    int64_t now;
    Record& record;
};

}  // namespace servers
