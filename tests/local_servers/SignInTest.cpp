/*
 * Takes clients through login, sessions, refusals and restarts of the local servers, and checks
 * the replies, the account data and the files left on disk. A client first asks LOGIN at the login
 * port and gets an id, a key, a code and a game port; ACCOUNTCHECK or RECONNECT on that second
 * port then opens the session. Two clocks are moved by hand: nowMs decides the calendar day,
 * steadyMs how long a lost session may still come back. Servers lock their home folder, so they
 * must be gone before others start on it or SQL is run on its database.
 */
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include <sqlite3.h>

#include "data/GameCalendar.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "local_servers/GameServer.h"
#include "local_servers/account/Credentials.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/wire/Faults.h"
#include "tests/support/ServersTest.h"

namespace servers {
namespace {

using testing::ElementsAre;
using testing::Property;

using ServersSignIn = ServersTest;
using namespace std::chrono_literals;

TEST_F(ServersSignIn, ANewAccountHasTheShapeThatClientsRelyOn) {
    client->SignIn();

    EXPECT_NE(client->login.key(), 0);
    EXPECT_EQ(client->account.loginkey(), client->login.code());
    EXPECT_EQ(client->account.name(), "");
    // ElementsAre fixes the number of entries as well as their order, so a fourth point or a
    // swapped pair fails too.
    EXPECT_THAT(
        client->account.playpoint(),
        ElementsAre(Property(&PlayPoint::id, 20004), Property(&PlayPoint::id, 20005), Property(&PlayPoint::id, 20006)));
    // The new account owns exactly one yarn, and it is the one named as its delegate.
    EXPECT_THAT(client->account.yarn(),
                ElementsAre(Property(&OneMessage::Yarn::id, client->account.delegateyarn().id())));
    EXPECT_GE(client->account.seasonpassinfo().seasonid(), 5);
    EXPECT_THAT(client->extend.campingcarinfo(), ElementsAre(Property(&CampingCarInfo::size, 9)));
    EXPECT_THAT(client->account2.lastplayedstageid(), ElementsAre(-1, -1));
    EXPECT_THAT(client->account2.pushinfo().consentdate(), ElementsAre(0, 0));
    EXPECT_TRUE(client->account2.has_attendance());
    // The whole entry has to match, for instance "0af3|Purl,110001/5,1,2,3,4|7/12/25/9": an id in
    // hex, a bar, the name with its numbers, a bar, and four numbers of which the second begins
    // with 1 and the third with 2.
    EXPECT_THAT(
        client->account2.friendlist(0),
        testing::MatchesRegex(R"([0-9a-f]+\|Purl,110[0-9]{3}/[0-9]+(,[0-9]+){4}\|[0-9]+/1[0-9]+/2[0-9]+/[0-9]+)"));
    EXPECT_EQ(client->refresh.dailyfavorabilitydata(), "0/-1");
    // The servers answer with the test's own clock, which is why adding to nowMs is enough to move
    // their day.
    EXPECT_EQ(client->Ask(OneMessage::PING).ping().timems(), nowMs);
}

TEST_F(ServersSignIn, TheAccountOutlastsTheServersInFilesOfItsOwnerWithoutItsKey) {
    Arrange([](const Account& account) { Inventory(account).SetCount(ItemID::Beads, 7); });
    client->SignIn();
    const std::string uuid = client->account.uuid();
    // Comma and bar separate the fields of lists that carry names, such as the friend list, so a
    // name containing them is refused. The name kept below shows that text outside ASCII survives
    // storage.
    EXPECT_EQ(client->Ask(OneMessage::NAMECREATE, "name: 'a,b|c'").result(), OneMessage::RESULT_ERROR_DATA);
    client->Ask(OneMessage::NAMECREATE, "name: '뜨개질'");
    client->Ask(OneMessage::PUSHINFO, "consentDate: [5, -1]");

    using std::filesystem::perms;
    // The file is opened up to group and others on purpose: after the restart it must be back to
    // its owner alone, which shows that the servers narrow an existing file and not just one they
    // create.
    std::filesystem::permissions(home.path / "realm.sqlite", perms::group_read | perms::others_read,
                                 std::filesystem::perm_options::add);
    Restart();
    client->SignIn();
    EXPECT_EQ(client->account.uuid(), uuid);
    EXPECT_EQ(client->account.name(), "뜨개질");
    EXPECT_EQ(client->account.cash(), 7);
    EXPECT_THAT(client->account2.pushinfo().consentdate(), ElementsAre(5, -1));
    for (const auto& file : Files::Below(home.path)) {
        // The key is looked for as decimal text in every file below the home, whatever the file is
        // for.
        EXPECT_FALSE(Files::ReadText(file)->find(std::to_string(client->login.key())) != std::string::npos) << file;
        // The prefix also takes in files that SQLite may keep beside the database, such as
        // realm.sqlite-wal, which can hold the same records.
        if (file.filename().string().starts_with("realm.sqlite")) {
            EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write) << file;
        }
    }
}

TEST_F(ServersSignIn, OtherServersOnTheSameHomeAreRefused) {
    // The constructor itself throws while the fixture's servers hold the folder, and the message
    // names the folder in dispute.
    EXPECT_THAT([&] { servers::LocalServers second({.home = home.path}); },
                testing::ThrowsMessage<FolderLock::Held>(testing::HasSubstr(
                    fmt::format("Other servers are already using {}. Stop them", home.path.string()))));
    // The failed attempt must not have disturbed the servers already running.
    client->SignIn();
    EXPECT_EQ(client->Ask(OneMessage::PING).result(), OneMessage::RESULT_SUCCESS);
    // Destroying the first servers releases the folder, after which the very same construction
    // succeeds.
    localServers.reset();
    EXPECT_NO_THROW(servers::LocalServers({.home = home.path}));
}

TEST_F(ServersSignIn, WrongCredentialsAndRequestsBeforeSignInAreRefused) {
    client->LogIn();
    const OneMessage::Login login = client->login;
    // The id stays right and only the key is wrong: once by one, once zero.
    for (const int64_t key : {login.key() - 1, int64_t{0}}) {
        client->login.set_key(key);
        EXPECT_EQ(client->LogIn().result(), OneMessage::RESULT_MISMATCH_ID);
    }
    EXPECT_EQ(client->Ask(OneMessage::LOGIN, "loginType: LOGIN_GOOGLE id: 'someone' code: 'forged'").result(),
              OneMessage::RESULT_RECERTIFICATION);

    client->Connect(login.port());
    // Now the key plays no part: on the game port it is the code that counts, and a wrong one
    // fails for a new session and for a returning one alike.
    client->login.set_code("guess");
    EXPECT_EQ(client->Ask(OneMessage::ACCOUNTCHECK, client->Pass()).result(), OneMessage::RESULT_MISMATCH_ID);
    EXPECT_EQ(client->Ask(OneMessage::RECONNECT, client->Pass()).result(), OneMessage::RESULT_MISMATCH_ID);
    // Neither attempt opened a session, so the request is refused, yet the reply still carries the
    // stage id that was asked for.
    const OneMessage reply = client->Ask(OneMessage::STAGESTART, "stageId: 3");
    EXPECT_EQ(reply.result(), OneMessage::RESULT_RECERTIFICATION);
    EXPECT_EQ(reply.stagestart().stageid(), 3);
    // A version check needs no session: it gets a verdict on the version instead of a demand to
    // sign in.
    EXPECT_EQ(client->Ask(OneMessage::VERSIONCHECK, "version: 1").result(), OneMessage::RESULT_ERROR_CLIENT_VER);
}

TEST_F(ServersSignIn, GarbageHarmsOnlyItsOwnConnection) {
    client->SignIn();
    BareClient vandal(*localServers);
    vandal.Connect(client->login.port());
    // These are encoded as whole frames and only their contents are nonsense, so the servers can
    // still tell where the next frame begins. The connection survives and answers the PING after
    // them.
    for (const Frame& frame : {Frame{false, {0xFF, 0xFF, 0xFF}}, Frame{true, {1, 2, 3}}, Frame{false, {0x08, 0x7F}}}) {
        vandal.SendBytes(frame.Encode());
    }
    EXPECT_EQ(vandal.Ask(OneMessage::PING).result(), OneMessage::RESULT_SUCCESS);

    // This is not a frame at all, so nothing after it could be told apart, and the connection is
    // closed.
    vandal.SendBytes(AsBytes("GET / HTTP/1.1\r\n\r\n"));
    EXPECT_FALSE(vandal.IsConnected());

    TcpSocket hasty;  // hangs up before its answers are written: writing them must not end the process
    ASSERT_TRUE(hasty.Connect(localServers->GetDeployment().loginV4Address, client->login.port(), 5s));
    OneMessage ping;
    ping.set_type(OneMessage::PING);
    // Fifty requests are gathered into one buffer and sent at once, so that many answers are still
    // owed when the socket closes.
    Bytes pings;
    for (int i = 0; i < 50; ++i)
        std::ranges::copy(Frame{false, ToBytes(ping.SerializeAsString())}.Encode(), std::back_inserter(pings));
    EXPECT_EQ(hasty.Send(pings), pings.size());
    hasty.Close();
    // The client that signed in before all this is still served. CHEAT is refused, but the refusal
    // does not cost it the connection, as the LOBBYCHECK after it shows.
    EXPECT_EQ(client->Ask(OneMessage::CHEAT).result(), OneMessage::RESULT_INVALID_PACKET);
    EXPECT_EQ(client->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
}

TEST_F(ServersSignIn, ASecondSignInEndsTheFirstSoThatOneAccountHoldsOneConnection) {
    client->SignIn();
    BareClient second(*localServers);
    // With the same login data the second client reaches the same account.
    second.login = client->login;
    second.SignIn();

    // The first client is told why before it is cut off: the LOGOUT notice can still be taken
    // although the connection is closed.
    EXPECT_EQ(client->Take(OneMessage::LOGOUT).value().result(), OneMessage::RESULT_DUPLICATE_USER);
    EXPECT_FALSE(client->IsConnected());
    // Anyone may connect again, but the session now belongs to the second client, so coming back
    // with the old pass fails and leaves that client undisturbed.
    ASSERT_TRUE(client->Connect(client->login.port()));
    EXPECT_EQ(client->Ask(OneMessage::RECONNECT, client->Pass()).result(), OneMessage::RESULT_MISMATCH_ID);
    EXPECT_EQ(second.Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);

    // However often it signs in, it leaves room for everyone else.
    std::vector<std::unique_ptr<BareClient>> holders;
    // This signs in as often as one peer may hold connections. If replaced connections still
    // counted, the newcomer below would find no room. The holders stay alive to the end, so no
    // connection closes merely because its client was destroyed.
    for (size_t i = 0; i < kMaxConnectionsPerPeer; ++i) {
        auto& holder = *holders.emplace_back(std::make_unique<BareClient>(*localServers));
        holder.login = second.login;
        holder.SignIn();
    }
    EXPECT_FALSE(second.IsConnected());
    // Each sign-in ended the one before it, so only the last holder is left.
    EXPECT_EQ(std::ranges::count_if(holders, [](const auto& holder) { return holder->IsConnected(); }), 1);
    BareClient newcomer(*localServers);
    // With an id of its own the newcomer does not take over the shared account, and the last
    // holder keeps its connection.
    newcomer.login.set_id("newcomer");
    newcomer.SignIn();
    EXPECT_EQ(newcomer.Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(holders.back()->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
}

TEST_F(ServersSignIn, ALoginCodeAdmitsOneConnectionAndThenOnlyItsOwnSessionComingBackSoon) {
    client->SignIn();
    const int port = client->login.port();
    BareClient thief(*localServers);
    thief.login = client->login;  // the id and the code travel in the clear
    // Tries both ways into a session with the copied login, on a new connection each time it is
    // called.
    const auto replay = [&] {
        thief.Connect(port);
        return std::pair(thief.Ask(OneMessage::ACCOUNTCHECK, thief.Pass()).result(),
                         thief.Ask(OneMessage::RECONNECT, thief.Pass()).result());
    };
    const auto refused = std::pair(OneMessage::RESULT_MISMATCH_ID, OneMessage::RESULT_MISMATCH_ID);
    EXPECT_EQ(replay(), refused);
    // A refused attempt must not push the owner out: no LOGOUT arrives and the session still
    // answers.
    EXPECT_FALSE(client->Take(OneMessage::LOGOUT));
    EXPECT_EQ(client->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);

    localServers->CutConnections();
    EXPECT_FALSE(client->IsConnected());
    // Exactly kReconnectTime after the cut still counts as soon enough; the second round below
    // goes one millisecond further and is refused. Only the steady clock is moved.
    steadyMs += kReconnectTime;
    ASSERT_TRUE(client->Connect(port));
    EXPECT_EQ(client->Ask(OneMessage::RECONNECT, client->Pass()).result(), OneMessage::RESULT_SUCCESS);
    // The owner's return does not make the code good for anyone else.
    EXPECT_EQ(replay(), refused);
    EXPECT_FALSE(client->Take(OneMessage::LOGOUT));
    EXPECT_EQ(client->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);

    localServers->CutConnections();
    EXPECT_FALSE(client->IsConnected());
    steadyMs += kReconnectTime + 1ms;
    ASSERT_TRUE(client->Connect(port));
    EXPECT_EQ(client->Ask(OneMessage::RECONNECT, client->Pass()).result(), OneMessage::RESULT_MISMATCH_ID);

    Restart();  // a spent code stays spent
    // The port is asked of the restarted servers, while the pass is still the one from before the
    // restart.
    ASSERT_TRUE(client->Connect(localServers->GetDeployment().gamePort));
    EXPECT_EQ(client->Ask(OneMessage::ACCOUNTCHECK, client->Pass()).result(), OneMessage::RESULT_MISMATCH_ID);
    // A full sign-in goes through the login port again and so is not held back by the spent code.
    client->SignIn();
    EXPECT_EQ(client->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
}

TEST_F(ServersSignIn, ASuspendedAccountIsToldWhy) {
    client->SignIn();
    Arrange([](const Account& account) { Credentials(account).Suspend(OneMessage::SPAM); });
    // The login is done by hand, and with Send instead of Ask, because the answer comes as a
    // STOPREASON message and no LOGIN reply follows it.
    client->Connect(localServers->GetDeployment().loginPort);
    client->Send(OneMessage::LOGIN, fmt::format("id: '{}' key: {}", client->login.id(), client->login.key()));

    const OneMessage notice = client->Take(OneMessage::STOPREASON).value();
    EXPECT_EQ(notice.result(), OneMessage::RESULT_ERROR_STOPREASON);
    EXPECT_EQ(notice.stopreason().stopreasontype(), OneMessage::SPAM);
    EXPECT_FALSE(client->Take(OneMessage::LOGIN));
}

TEST_F(ServersSignIn, EachNewDayIsPushedOnceEvenAcrossAnOutage) {
    client->SignIn();
    // This stops one millisecond short of the new day, where nothing may be pushed yet; the next
    // millisecond brings the push.
    nowMs += GameCalendar::MsToNextDay(nowMs) - 1;
    EXPECT_FALSE(client->Take(OneMessage::DAILYREFRESH));
    ++nowMs;
    // client->refresh still holds the day of the sign-in, so this push is one day after it and the
    // one after the outage two.
    EXPECT_EQ(client->Take(OneMessage::DAILYREFRESH).value().dailyrefresh().day(), client->refresh.day() + 1);

    localServers->SetDown(true);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_FALSE(client->Connect(client->login.port()));
    // The day changes while nobody is connected. steadyMs stands still, so the session can come
    // back although a whole day has passed on the calendar.
    nowMs += Define::dayToMs;
    localServers->SetDown(false);
    ASSERT_TRUE(client->Connect(client->login.port()));
    EXPECT_EQ(client->Ask(OneMessage::RECONNECT, client->Pass()).result(), OneMessage::RESULT_SUCCESS);
    // The missed change is made up for after the reconnect, and only once.
    EXPECT_EQ(client->Take(OneMessage::DAILYREFRESH).value().dailyrefresh().day(), client->refresh.day() + 2);
    EXPECT_FALSE(client->Take(OneMessage::DAILYREFRESH));
}

TEST_F(ServersSignIn, ALinkedIdentityLeadsBackToItsAccountUntilThatIsDeleted) {
    const std::string identity = "loginType: LOGIN_GOOGLE id: 'knitter' ";
    const std::string proof = identity + "code: 'local-test-identity'";
    // The verdict depends on who asks: CONNECT_OK while the identity is free, CONNECT_PASS for the
    // account it is linked to, CONNECT_REFRESH for a player who would have to switch to another
    // account.
    const auto verdict = [&](BareClient& asker) {
        return asker.Ask(OneMessage::ACCOUNTCONNECTCHECK, identity).accountconnectcheck().connecttype();
    };
    client->SignIn();
    EXPECT_EQ(verdict(*client), OneMessage::CONNECT_OK);
    EXPECT_EQ(client->Ask(OneMessage::ACCOUNTCONNECT, proof).result(), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(verdict(*client), OneMessage::CONNECT_PASS);

    BareClient other(*localServers);
    other.SignIn();
    EXPECT_EQ(verdict(other), OneMessage::CONNECT_REFRESH);
    other.Connect(localServers->GetDeployment().loginPort);
    // Signing in with the identity leads to the account it is linked to, not to the one this
    // client used a moment ago.
    EXPECT_EQ(other.Ask(OneMessage::LOGIN, proof).login().id(), client->login.id());

    EXPECT_EQ(client->Ask(OneMessage::DELACCOUNT).result(), OneMessage::RESULT_SUCCESS);
    // Deletion ends the open session at once, and the id and key stop working too.
    EXPECT_NE(client->Ask(OneMessage::LOBBYCHECK).result(), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(client->LogIn().result(), OneMessage::RESULT_MISMATCH_ID);
    // The identity is free again, so the same proof now starts a new account under another id.
    const OneMessage::Login afresh = other.Ask(OneMessage::LOGIN, proof).login();
    EXPECT_NE(afresh.key(), 0);
    EXPECT_NE(afresh.id(), client->login.id());
}

// Runs SQL on the servers' file while they are stopped; returns the first column of the first row.
std::string RunOn(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    // SQLite can hand back a connection even when opening fails, and that one needs closing as
    // well, so it gets its owner before anything else happens.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    std::string first;
    const auto take = [](void* into, int, char** columns, char**) {
        // Called for each row: a value that is not NULL replaces the one held, NULL leaves it
        // alone, and returning 0 lets SQLite go on. Without any rows the result stays empty.
        if (columns[0]) *static_cast<std::string*>(into) = columns[0];
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(connection.get(), sql.c_str(), take, &first, nullptr), SQLITE_OK) << sqlite3_errmsg(opened);
    return first;
}

// Earlier servers kept the whole directory in one record that each sign-up wrote again; the first start on such a
// realm moves it into a row an account, and every player comes back to their own.
TEST_F(ServersSignIn, ARealmWhoseDirectoryIsOneRecordKeepsItsAccounts) {
    const std::string proof = "loginType: LOGIN_GOOGLE id: 'knitter' code: 'local-test-identity'";
    client->SignIn();
    BareClient linked(*localServers);
    linked.SignIn();
    EXPECT_EQ(linked.Ask(OneMessage::ACCOUNTCONNECT, proof).result(), OneMessage::RESULT_SUCCESS);
    const OneMessage::Login login = client->login;
    const std::string uuid = client->account.uuid();
    const std::string linkedUuid = linked.account.uuid();
    client.reset();
    // The servers have to let go of the file before SQL rewrites it under them.
    localServers.reset();

    const std::filesystem::path realm = home.path / "realm.sqlite";
    const std::string accounts = RunOn(realm, "SELECT COUNT(*) FROM records WHERE owner = 'Directory/accounts'");
    ASSERT_GT(std::stoi(accounts), 2) << "two players and the made-up ones";
    // Builds the one-record form from the rows and then removes them. The UPDATE has to come first
    // because it reads the rows that the DELETE takes away. The cast makes the counts JSON
    // numbers, where plain text would become strings.
    RunOn(realm, R"(
        UPDATE records SET version = 0, body = json_object(
            'latest', json_extract(body, '$.latest'), 'next', json_extract(body, '$.next'),
            'uuids', (SELECT json_group_array(name) FROM records WHERE owner = 'Directory/accounts'),
            'uuidsById', (SELECT json_group_object(name, body) FROM records WHERE owner = 'Directory/ids'),
            'uuidsByIdentity', (SELECT json_group_object(name, body) FROM records WHERE owner = 'Directory/identities'),
            'accountsByOrigin', (SELECT json_group_object(name, CAST(body AS INTEGER)) FROM records
                                 WHERE owner = 'Directory/origins'))
        WHERE owner = 'realm' AND name = 'Directory';
        DELETE FROM records WHERE owner LIKE 'Directory/%';)");
    // An UPDATE that matches no row still counts as success in SQLite, so the record is read back
    // to make sure that it really holds the accounts.
    ASSERT_THAT(RunOn(realm, "SELECT body FROM records WHERE owner = 'realm' AND name = 'Directory'"),
                testing::HasSubstr(uuid));

    localServers.emplace(Options());
    // The saved login goes into the new client, since the old one was destroyed with its copy.
    client.emplace(*localServers).login = login;
    client->SignIn();
    EXPECT_EQ(client->account.uuid(), uuid);
    BareClient again(*localServers);
    ASSERT_TRUE(again.Connect(localServers->GetDeployment().loginPort));
    // Done step by step because this LOGIN must carry the proof of the linked identity; its reply
    // supplies the port and the pass for the ACCOUNTCHECK.
    again.login = again.Ask(OneMessage::LOGIN, proof).login();
    ASSERT_TRUE(again.Connect(again.login.port()));
    EXPECT_EQ(again.Ask(OneMessage::ACCOUNTCHECK, again.Pass()).accountcheck().uuid(), linkedUuid);
    BareClient newcomer(*localServers);
    newcomer.SignIn();
    EXPECT_TRUE(newcomer.login.skiptutorial()) << "the device's earlier accounts are still counted";
    EXPECT_THAT(newcomer.account.uuid(), testing::Not(testing::AnyOf(uuid, linkedUuid)));
    client.reset();
    localServers.reset();

    // One row for each account from before plus one for the newcomer: 5 rows become 6.
    EXPECT_EQ(RunOn(realm, "SELECT COUNT(*) FROM records WHERE owner = 'Directory/accounts'"),
              std::to_string(std::stoi(accounts) + 1));
    // The list in the single record must be left as an empty array, so that accounts are not kept
    // in two places. Were the list missing altogether, the query would give NULL and the result
    // would be empty text, not "0".
    EXPECT_EQ(RunOn(realm, "SELECT json_array_length(body, '$.uuids') FROM records WHERE name = 'Directory'"), "0");
}

TEST_F(ServersSignIn, ArrangedFaultsStrikeOnceEach) {
    client->SignIn();
    // Arranges one fault, sends one matching request and takes whatever reply arrives, so each
    // call uses up the fault it added.
    const auto watchAdWith = [&](Fault::Effect effect) {
        localServers->GetFaults().Add({.effect = effect, .kind = OneMessage::ADVIEWREWARD, .delayMs = 100});
        client->Send(OneMessage::ADVIEWREWARD, "id: 20004");
        return client->Take(OneMessage::ADVIEWREWARD);
    };
    EXPECT_EQ(watchAdWith(Fault::Effect::Refuse).value().result(), OneMessage::RESULT_ERROR_INVALID);
    EXPECT_FALSE(watchAdWith(Fault::Effect::Drop));
    // Refuse and Drop both strike before the request is carried out: the points stay at 8.
    EXPECT_EQ(Count(ItemID::RedFuzzet), 8);

    EXPECT_FALSE(watchAdWith(Fault::Effect::Lose));
    EXPECT_FALSE(watchAdWith(Fault::Effect::Strip).value().has_adviewreward());
    EXPECT_FALSE(watchAdWith(Fault::Effect::Delay));
    // The delayed reply was held back, not lost, and arrives once the clock has moved by the
    // arranged 100 ms.
    nowMs += 100;
    EXPECT_TRUE(client->Take(OneMessage::ADVIEWREWARD));
    // Lose, Strip and Delay touch only the reply. The three requests were carried out at two
    // points each: 8 + 3 * 2 = 14.
    EXPECT_EQ(Count(ItemID::RedFuzzet), 14);
}

TEST_F(ServersSignIn, ACutCarriesTheRequestOutAndClosesTheConnectionInsteadOfReplying) {
    client->SignIn();
    localServers->GetFaults().Add({.effect = Fault::Effect::Cut, .kind = OneMessage::ADVIEWREWARD});
    // The fault is listed as waiting until a matching request uses it up.
    EXPECT_EQ(localServers->GetFaults().Unstruck().size(), 1);
    client->Send(OneMessage::ADVIEWREWARD, "id: 20004");
    // No reply is coming, so the servers are run by hand to handle the request.
    localServers->Pump();
    EXPECT_FALSE(client->IsConnected());
    EXPECT_FALSE(client->Take(OneMessage::ADVIEWREWARD));
    // The two points are booked, 8 + 2, although the client never hears of it. A client that
    // simply asked again would be making a second request.
    EXPECT_EQ(Count(ItemID::RedFuzzet), 10);
    EXPECT_EQ(localServers->GetFaults().ReceivedKinds().at(OneMessage::ADVIEWREWARD), 1);
    EXPECT_TRUE(localServers->GetFaults().Unstruck().empty());
}

}  // namespace
}  // namespace servers
