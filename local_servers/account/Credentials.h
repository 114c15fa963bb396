// How a player proves that an account is theirs. Keys and login codes are handed out once and kept only as digests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "local_servers/realm/Account.h"

namespace servers {

class Credentials {
public:
    explicit Credentials(const Account& account);

    /// What the client signs in with. Unlike the uuid, other players never see it.
    const std::string& Id() const;

    /// Each device gets a key of its own; none is 0.
    int64_t IssueKey() const;
    bool HasKey(int64_t key) const;

    /// Admits one connection to the game server, until the next one is issued. It travels in the clear, so once spent
    /// it serves only the reconnects of the session that it began (GameServer).
    std::string IssueLoginCode() const;
    bool HasLoginCode(const std::string& code) const;
    bool IsLoginCodeSpent() const;
    void SpendLoginCode() const;

    std::optional<OneMessage::StopReasonType> Suspension() const;
    void Suspend(std::optional<OneMessage::StopReasonType> reason) const;

    /// No provider can be asked from here, so any sign-in but the local test identity is refused.
    static void RequireTestIdentity(LoginType type, const std::string& authorizationCode);

private:
    struct Record;
    Record& record;
};

}  // namespace servers
