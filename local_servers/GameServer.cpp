/*
 * Serve takes each request in: AccountCheck and Reconnect go through SignIn, which ties the
 * connection to an account in `sessions`, and other requests are answered for the account found by
 * their connection. Answers are made inside a backend transaction, and the pushes that it returns
 * go out through Deliver. When a connection closes, its account moves from `sessions` to
 * `lostSessions`, which is what lets a spent login code be used again for a while. Tick forgets
 * the lost sessions that are too old, delivers the matchmaker's pushes and starts the refresh of a
 * new day.
 */
#include "local_servers/GameServer.h"

#include <algorithm>

#include "data/GameCalendar.h"
#include "engine/core/Log.h"
#include "local_servers/account/Credentials.h"
#include "local_servers/account/DailyRefresh.h"
#include "local_servers/account/Directory.h"
#include "local_servers/battle/Matchmaker.h"
#include "local_servers/realm/Backend.h"
#include "local_servers/realm/Handler.h"

namespace servers {
namespace {

OneMessage SignedInElsewhere() {
    OneMessage notice;
    notice.set_type(OneMessage::LOGOUT);
    notice.set_result(OneMessage::RESULT_DUPLICATE_USER);
    return notice;
}

}  // namespace

void GameServer::Tick() {
    MessageServer::Tick();
    std::erase_if(lostSessions,
                  [now = ConnectionTime()](const auto& entry) { return now - entry.second > kReconnectTime; });
    Guarded([this] { Deliver(matchmaker.Tick()); });
    const int today = GameCalendar::DayOf(backend.Now());
    for (const auto& [uuid, session] : sessions) {
        // An account with no entry yet reads as day 0 here. Refresh writes the day down, so the
        // next ticks of the same day pass it by.
        if (session.takesRefresh && refreshedDays[uuid] != today) Refresh(uuid);
    }
}

void GameServer::Deliver(const std::vector<Push>& pushes) {
    for (const Push& push : pushes) {
        if (const auto found = sessions.find(push.uuid); found != sessions.end()) {
            Send(found->second.connection, push.message);
        }
    }
}

void GameServer::Serve(const Request& request) {
    const OneMessage& message = request.message;
    if (message.type() == OneMessage::ACCOUNTCHECK) {
        return SignIn(request, message.accountcheck().id(), message.accountcheck().loginkey());
    }
    if (message.type() == OneMessage::RECONNECT) {
        return SignIn(request, message.reconnect().id(), message.reconnect().loginkey());
    }

    const auto found =
        std::ranges::find(sessions, request.connection, [](const auto& entry) { return entry.second.connection; });
    // Sessions are keyed by uuid, so the connection is searched for among the values. One that has
    // not signed in, or whose account was deleted, is refused here.
    Require(found != sessions.end(), OneMessage::RESULT_RECERTIFICATION);
    if (message.type() == OneMessage::MATCHINGJOIN || message.type() == OneMessage::MATCHINGCANCEL) {
        return AnswerMatching(request, found->first);
    }
    // Answer comes before the session is touched: if the handler refuses, the exception skips what
    // follows, so no refresh is started and a session whose deletion failed stays.
    Answer(request, found->first);

    if (message.type() == OneMessage::ACCOUNTCHECKEXTEND) {
        found->second.takesRefresh = true;
        Refresh(found->first);
        Deliver(matchmaker.Reconnection(found->first));
    } else if (message.type() == OneMessage::DELACCOUNT) {
        // With the session gone, further requests on this connection are refused, and its closing
        // leaves nothing in `lostSessions` to reconnect to.
        sessions.erase(found);
    }
}

void GameServer::OnClosed(ConnectionId connection) {
    for (const auto& [uuid, session] : sessions) {
        if (session.connection != connection) continue;
        matchmaker.LeaveQueues(uuid);
        // The time is noted while the session still exists. Erasing waits for a second pass,
        // because erasing inside the loop would invalidate its iterator.
        lostSessions[uuid] = ConnectionTime();
    }
    std::erase_if(sessions, [&](const auto& entry) { return entry.second.connection == connection; });
}

void GameServer::SignIn(const Request& request, const std::string& id, const std::string& loginCode) {
    std::string uuid;
    try {
        backend.Transact([&](Realm& realm) {
            const std::optional<Account> account = Directory(realm).FindById(id);
            // An unknown id and a wrong code give the same result, so the reply does not tell
            // which it was.
            Require(account && Credentials(*account).HasLoginCode(loginCode), OneMessage::RESULT_MISMATCH_ID);
            const Credentials credentials(*account);
            // An unspent code admits either kind of request. A spent one needs a Reconnect that
            // Resumes accepts, so a second AccountCheck with the same code fails.
            Require(!credentials.IsLoginCodeSpent() || Resumes(request, account->uuid), OneMessage::RESULT_MISMATCH_ID);
            Require(!credentials.Suspension(), OneMessage::RESULT_ERROR_STOPREASON);
            credentials.SpendLoginCode();
            uuid = account->uuid;
        });
    } catch (const Refusal&) {
        DismissConnection(request.connection);
        throw;
    }

    // If this connection was already signed in, that session ends first. Done after the new entry
    // is stored, this would remove the new session too.
    OnClosed(request.connection);
    // An account plays on one connection: the one that it leaves is told why, and closed.
    if (const auto earlier = sessions.find(uuid);
        earlier != sessions.end() && earlier->second.connection != request.connection) {
        const ConnectionId replaced = earlier->second.connection;
        Send(replaced, SignedInElsewhere());
        EndConnection(replaced);
    }
    const bool isReconnect = request.message.type() == OneMessage::RECONNECT;
    // From here a late OnClosed for the replaced connection matches no session. A reconnected
    // session takes refreshes at once, while a new one waits for its AccountCheckExtend.
    sessions[uuid] = {request.connection, isReconnect};
    lostSessions.erase(uuid);
    AdmitConnection(request.connection);

    if (isReconnect) {
        Send(request.connection, Echo(request.message));
    } else {
        Answer(request, uuid);
    }
}

bool GameServer::Resumes(const Request& request, const std::string& uuid) const {
    // Only the session that the code began may come back with it, once it has lost its connection, and soon.
    const auto lost = lostSessions.find(uuid);
    return request.message.type() == OneMessage::RECONNECT && !sessions.contains(uuid) && lost != lostSessions.end() &&
           ConnectionTime() - lost->second <= kReconnectTime;
}

// The reply is sent only after the transaction has returned, and before the pushes that the
// request caused.
void GameServer::Answer(const Request& request, const std::string& uuid) {
    OneMessage reply;
    const auto pushes =
        backend.Transact([&](Realm& realm) { reply = Handler::Answer(Account(realm, uuid), request.message); });
    Send(request.connection, reply);
    Deliver(pushes);
}

void GameServer::AnswerMatching(const Request& request, const std::string& uuid) {
    if (request.message.type() == OneMessage::MATCHINGJOIN) {
        matchmaker.Join(uuid, request.message.matchingjoin().type());
    } else {
        matchmaker.Cancel(uuid);
    }
    Send(request.connection, Echo(request.message));
}

void GameServer::Refresh(const std::string& uuid) {
    // The day is marked before the work, so a refresh that fails is not tried again at every tick.
    refreshedDays[uuid] = GameCalendar::DayOf(backend.Now());
    Guarded([&] { Deliver(backend.Transact([&](Realm& realm) { PushDailyRefresh(Account(realm, uuid)); })); });
}

}  // namespace servers
