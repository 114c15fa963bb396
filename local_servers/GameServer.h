// Knows which account each connection has signed in as, hands its requests to the features' handlers, and delivers
// the pushes, among them the refresh of each new game day.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "local_servers/realm/Realm.h"
#include "local_servers/wire/MessageServer.h"

namespace servers {

class Matchmaker;

/// How long after losing its connection a session may come back with a Reconnect and the code that began it. The
/// client tries six times in 12 seconds, then asks the player; after this, it goes through the login server again.
inline constexpr std::chrono::minutes kReconnectTime(2);

class GameServer final : public MessageServer {
public:
    GameServer(const Site& site, Matchmaker& matchmaker) : MessageServer(site), matchmaker(matchmaker) {}

    void Tick() override;

    /// Those for players who are not connected are dropped.
    void Deliver(const std::vector<Push>& pushes);

private:
    struct Session {
        ConnectionId connection = 0;
        /// A refresh refers to the records of AccountCheckExtend, so none is sent before them.
        bool takesRefresh = false;
    };

    void Serve(const Request& request) override;
    bool OpensWith(OneMessage::Type kind) const override {
        return kind == OneMessage::VERSIONCHECK || kind == OneMessage::ACCOUNTCHECK || kind == OneMessage::RECONNECT;
    }
    void OnClosed(ConnectionId connection) override;

    void SignIn(const Request& request, const std::string& id, const std::string& loginCode);
    /// Whether a spent login code may admit this request's connection.
    bool Resumes(const Request& request, const std::string& uuid) const;
    void Answer(const Request& request, const std::string& uuid);
    void AnswerMatching(const Request& request, const std::string& uuid);
    void Refresh(const std::string& uuid);

    Matchmaker& matchmaker;
    std::map<std::string, Session> sessions;                        // by uuid
    std::map<std::string, std::chrono::milliseconds> lostSessions;  // by uuid: when each lost its connection
    std::map<std::string, int> refreshedDays;  // by uuid; outlasts a session, for the sake of reconnects
};

}  // namespace servers
