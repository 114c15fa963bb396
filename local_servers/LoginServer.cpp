/*
 * Each connection gets a single login: Serve finds or makes the account with Identify, answers
 * with Admit or with a suspension notice, and dismisses the connection. The database work is one
 * transaction, and the login code it issues is what GameServer::SignIn checks next.
 */
#include "local_servers/LoginServer.h"

#include "local_servers/account/Credentials.h"
#include "local_servers/account/Directory.h"
#include "local_servers/account/Profile.h"
#include "local_servers/realm/Backend.h"
#include "local_servers/realm/Handler.h"

namespace servers {
namespace {

Account Identify(Realm& realm, const OneMessage::Login& login, bool offersSkip) {
    const Directory directory(realm);
    const std::optional<Account> known = directory.FindById(login.id());
    if (known || login.key() != 0) {
        // A known id with key 0 fails as well, since no issued key is 0. An unknown id with a key
        // is refused instead of getting a new account.
        Require(known && Credentials(*known).HasKey(login.key()), OneMessage::RESULT_MISMATCH_ID);
        return *known;
    }

    // From here on the id is unknown and the key is 0: a first login from this device.
    Require(!login.id().empty(), OneMessage::RESULT_INVALID_PACKET);
    if (login.logintype() == OneMessage::LOGIN_NONE) {
        const Account account = directory.Welcome(login.id());
        if (offersSkip) Profile::Of(account).maySkipTutorials = true;
        return account;
    }

    Credentials::RequireTestIdentity(login.logintype(), login.code());
    // An identity that is already linked leads to its account without a key, and Admit then issues
    // one for this device.
    if (const auto linked = directory.FindByIdentity(login.id())) return *linked;
    const Account account = directory.Welcome(login.id());
    directory.Link(login.id(), account);
    return account;
}

OneMessage SuspensionNotice(OneMessage::StopReasonType reason) {
    OneMessage notice;
    notice.set_type(OneMessage::STOPREASON);
    notice.set_result(OneMessage::RESULT_ERROR_STOPREASON);
    notice.mutable_stopreason()->set_stopreasontype(reason);
    return notice;
}

OneMessage Admit(const Account& account, int64_t key, int gamePort) {
    const Credentials credentials(account);
    Directory(account.realm).SetLatest(account);

    OneMessage reply;
    reply.set_type(OneMessage::LOGIN);
    OneMessage::Login& login = *reply.mutable_login();
    login.set_id(credentials.Id());
    // Identify has already checked a key that isn't 0, so it is sent back as it is, and repeated
    // logins add no further digests.
    login.set_key(key != 0 ? key : credentials.IssueKey());
    // Each login replaces the account's earlier code, which can then no longer be used for a
    // reconnect either.
    login.set_code(credentials.IssueLoginCode());
    login.set_ip(kLoopback);
    login.set_domain(kLoopback);
    login.set_port(gamePort);
    login.set_skiptutorial(Profile::Of(account).maySkipTutorials);
    return reply;
}

}  // namespace

void LoginServer::Serve(const Request& request) {
    Require(request.message.type() == OneMessage::LOGIN && request.wasEnciphered, OneMessage::RESULT_INVALID_PACKET);

    OneMessage reply;
    // The reply is filled inside but sent after the transaction returns, so a failure in it sends
    // no key or code.
    backend.Transact([&](Realm& realm) {
        const OneMessage::Login& login = request.message.login();
        const Account account = Identify(realm, login, offersSkipToNewcomers);
        const auto suspension = Credentials(account).Suspension();
        reply = suspension ? SuspensionNotice(*suspension) : Admit(account, login.key(), gamePort);
    });
    Send(request.connection, reply);
    // The client goes on to the game server: this connection holds no sign-in any longer.
    DismissConnection(request.connection);
}

}  // namespace servers
