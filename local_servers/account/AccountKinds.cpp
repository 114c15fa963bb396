// The account's records at sign-in, its name and consents, and linking and deleting it.
#include "local_servers/account/Credentials.h"
#include "local_servers/account/Directory.h"
#include "local_servers/account/Profile.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/realm/Handler.h"

namespace servers {
namespace {

// The unnamed request parameter is there to fit the signature of a handler; the reply depends on
// the account alone.
template <class Body>
void Gather(const Account& account, const Body&, Body& reply) {
    Fills<Body>::Run(account, reply);
}
const Handler kAccountCheckExtend(Gather<OneMessage::AccountCheckExtend>);
const Handler kAccountCheck2(Gather<OneMessage::AccountCheck2>);
const Handler kLobbyCheck(Gather<OneMessage::LobbyCheck>);

void CheckAccount(const Account& account, const OneMessage::AccountCheck& request, OneMessage::AccountCheck& reply) {
    // Set before Gather, so that whatever is filled from the profile sees the time of this
    // sign-in. A Reconnect does not come through here, as GameServer echoes it without a handler.
    Profile::Of(account).lastLoginMs = account.realm.now;
    Gather(account, request, reply);
}
const Handler kAccountCheck(CheckAccount);

void CreateName(const Account& account, const OneMessage::NameCreate& request, OneMessage::NameCreate&) {
    Profile& profile = Profile::Of(account);
    // The same name again is a retry after a lost reply.
    Require(profile.name.empty() || profile.name == request.name(), OneMessage::RESULT_ALREADY_PROCESSED);
    // Reached with no name yet or with the same one: an account named "Fox" may send "Fox" again,
    // but "Owl" is refused.
    profile.Rename(request.name());
}
const Handler kNameCreate(CreateName);

void ChangeName(const Account& account, const OneMessage::ChangeName& request, OneMessage::ChangeName& reply) {
    SeasonPassInfo& pass = SeasonPass(account).Info();
    Require(pass.ownedpass(), OneMessage::RESULT_NON_PASS_TICKET);
    Require(!pass.changenameuse(), OneMessage::RESULT_ALREADY_USE_FUNCTION);
    Profile::Of(account).Rename(request.name());
    // The pass allows one change of name. It is marked as used only after Rename, so a name that
    // Rename refuses does not use it up.
    pass.set_changenameuse(true);
    reply.set_timems(account.realm.now);
}
const Handler kChangeName(ChangeName);

void StoreConsents(const Account& account, const OneMessage::PushInfo& request, OneMessage::PushInfo&) {
    std::vector<int64_t>& dates = Profile::Of(account).consentDates;
    // The dates are replaced as a whole and never change in number: where three are stored, a
    // request with two is refused and leaves them as they were.
    Require(request.consentdate_size() == std::ssize(dates), OneMessage::RESULT_ERROR_DATA);
    dates.assign(request.consentdate().begin(), request.consentdate().end());
}
const Handler kPushInfo(StoreConsents);

// Only reports what linking would meet and changes nothing. A free identity gives CONNECT_OK, or
// CONNECT_NEW if this account already has another one; the account's own gives CONNECT_PASS. One
// that belongs to another account gives CONNECT_REFRESH with that account's name, so the player
// can tell whose it is.
void CheckLink(const Account& account, const OneMessage::AccountConnectCheck& request,
               OneMessage::AccountConnectCheck& reply) {
    const Directory directory(account.realm);
    const std::optional<Account> owner = directory.FindByIdentity(request.id());
    if (!owner) {
        reply.set_connecttype(directory.IsLinked(account) ? OneMessage::CONNECT_NEW : OneMessage::CONNECT_OK);
    } else if (owner->uuid == account.uuid) {
        reply.set_connecttype(OneMessage::CONNECT_PASS);
    } else {
        reply.set_connecttype(OneMessage::CONNECT_REFRESH);
        reply.set_name(Profile::Of(*owner).name);
    }
}
const Handler kAccountConnectCheck(CheckLink);

void Link(const Account& account, const OneMessage::AccountConnect& request, OneMessage::AccountConnect&) {
    Credentials::RequireTestIdentity(request.logintype(), request.code());
    const Directory directory(account.realm);
    Require(!request.id().empty());
    // Checked again here, whatever CheckLink answered before. Both sides must be free, so that an
    // identity leads to one account and an account has one identity; linking the same pair twice
    // is refused too.
    Require(!directory.FindByIdentity(request.id()) && !directory.IsLinked(account), OneMessage::ALREADY_CONNECT);
    directory.Link(request.id(), account);
}
const Handler kAccountConnect(Link);

void Delete(const Account& account, const OneMessage::DelAccount&, OneMessage::DelAccount&) {
    // Removes the account's data only. GameServer::Serve drops the session once this has been
    // answered.
    Directory(account.realm).Delete(account);
}
const Handler kDelAccount(Delete);

}  // namespace
}  // namespace servers
