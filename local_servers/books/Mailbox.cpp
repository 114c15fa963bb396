/*
 * Works on one stored record per player. Building a Mailbox first drops the mails that are too
 * old, so every reader and sender sees only current ones and no timer is needed. The lobby check
 * builds one and lists what is left as comma-separated text.
 */
#include "local_servers/books/Mailbox.h"

#include <algorithm>

#include <fmt/format.h>

#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr int64_t kKeptMs = 15 * Define::dayToMs;

void FillLobby(const Account& account, OneMessage::LobbyCheck& lobby) {
    for (const Mail& mail : Mailbox(account).Mails()) {
        lobby.add_maillist(fmt::format("{},{},{},{},{},-", mail.receivedMs, mail.mailId, mail.itemId, mail.count,
                                       mail.arguments.empty() ? "-" : mail.arguments));
    }
}
const Fills<OneMessage::LobbyCheck> kLobby(FillLobby);

}  // namespace

struct Mailbox::Record {
    std::vector<Mail> mails;
    int64_t lastReceivedMs = 0;
    RECORD("Mailbox", mails, lastReceivedMs)
};

Mailbox::Mailbox(const Account& account) : now(account.realm.now), record(Stored<Record>(account)) {
    std::erase_if(record.mails, [this](const Mail& mail) { return now - mail.receivedMs >= kKeptMs; });
}

void Mailbox::Send(int mailId, int itemId, int count, const std::string& arguments) const {
    // Keeps the times strictly rising, as they identify the mails: a second mail sent at 1000 is
    // stored as 1001. The last time is kept apart from the mails, so erasing one never frees its
    // number for another.
    record.lastReceivedMs = std::max(now, record.lastReceivedMs + 1);
    record.mails.push_back({record.lastReceivedMs, mailId, itemId, count, arguments});
}

std::vector<Mail>& Mailbox::Mails() const {
    return record.mails;
}

}  // namespace servers
