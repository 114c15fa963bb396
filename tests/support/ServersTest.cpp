/*
 * Drives the local servers from the test's own thread, over real sockets. Nothing moves on the
 * servers' side until Pump is called, so both sending and receiving call it. Messages are
 * serialized into frames on the way out; on the way back the bytes are cut into frames, parsed and
 * kept in the inbox until Take asks for their kind. ServersTest owns the servers and the client,
 * and gives the servers clocks that stand still until a test moves them.
 */
#include "tests/support/ServersTest.h"

#include <chrono>
#include <utility>

#include <google/protobuf/text_format.h>

#include "foundation/TavikConverter.h"
#include "local_servers/books/Inventory.h"

bool BareClient::Connect(int port) {
    // Leftovers of the last connection must not mix with the new one, and its first message has to
    // be enciphered again.
    reader.Reset();
    inbox.clear();
    hasSpoken = false;
    return socket.Connect(localServers.GetDeployment().loginV4Address, port, std::chrono::seconds(5));
}

bool BareClient::IsConnected() {
    // Pumps and reads first, so that a close by the servers has a chance to show.
    Receive();
    return socket.IsConnected();
}

void BareClient::SendBytes(std::span<const uint8_t> bytes) {
    while (!bytes.empty() && socket.IsConnected()) {
        // The socket may take just a part. Pumping lets the servers read and make room; without it
        // a message larger than the buffers would never get through.
        bytes = bytes.subspan(socket.Send(bytes));
        localServers.Pump();
    }
}

void BareClient::Send(OneMessage::Type kind, const std::string& fields) {
    OneMessage message;
    message.set_type(kind);
    if (const auto* field = BodyField(kind)) {
        auto* body = OneMessage::GetReflection()->MutableMessage(&message, field);
        if (!google::protobuf::TextFormat::ParseFromString(fields, body)) throw std::invalid_argument(fields);
    }
    // The exchange yields false once for each connection, so the first message is enciphered and
    // later ones are not. A login stops at the left side and does not count as having spoken.
    Frame frame{kind == OneMessage::LOGIN || !std::exchange(hasSpoken, true), ToBytes(message.SerializeAsString())};
    if (frame.enciphered) {
        frame.payload = TavikConverter::AESEncrypt256(frame.payload, localServers.GetDeployment().frameKey);
    }
    SendBytes(frame.Encode());
}

std::optional<OneMessage> BareClient::Take(OneMessage::Type kind) {
    Receive();
    const auto found = std::ranges::find(inbox, kind, &OneMessage::type);
    if (found == inbox.end()) return std::nullopt;
    // Copied before the erase, which ends the life of the element. Messages of other kinds keep
    // their place.
    const OneMessage message = *found;
    inbox.erase(found);
    return message;
}

OneMessage BareClient::Ask(OneMessage::Type kind, const std::string& fields) {
    Send(kind, fields);
    // Loopback delivers at once, unless the system is so busy that it puts the work off.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Measured on the real clock, since the fixture's own does not advance by itself. Each Take
    // pumps the servers, so the loop does their work while it waits.
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto reply = Take(kind)) return *reply;
    }
    throw std::runtime_error("No reply to " + OneMessage::Type_Name(kind));
}

OneMessage BareClient::LogIn() {
    Connect(localServers.GetDeployment().loginPort);
    const std::string id = login.id().empty() ? "device" : login.id();
    const OneMessage reply = Ask(OneMessage::LOGIN, fmt::format("id: '{}' key: {}", id, login.key()));
    // A refused login keeps the old id and key, so a test can try again with them.
    if (reply.result() == OneMessage::RESULT_SUCCESS) login = reply.login();
    return reply;
}

void BareClient::SignIn() {
    ASSERT_EQ(LogIn().result(), OneMessage::RESULT_SUCCESS);
    ASSERT_TRUE(Connect(login.port()));
    account = Ask(OneMessage::ACCOUNTCHECK, Pass()).accountcheck();
    extend = Ask(OneMessage::ACCOUNTCHECKEXTEND).accountcheckextend();
    account2 = Ask(OneMessage::ACCOUNTCHECK2).accountcheck2();
    // This one is not asked for: it must have come by the time of the last reply, or value()
    // throws.
    refresh = Take(OneMessage::DAILYREFRESH).value().dailyrefresh();
}

std::string BareClient::Pass() const {
    return fmt::format("id: '{}' loginKey: '{}'", login.id(), login.code());
}

void BareClient::Receive() {
    localServers.Pump();
    Bytes bytes(socket.Available());
    reader.Append({bytes.data(), socket.Receive(bytes)});
    // A frame that is not complete stays in the reader until a later call brings the rest.
    while (const auto frame = reader.Next()) {
        EXPECT_TRUE(inbox.emplace_back().ParseFromString(std::string(AsText(frame->payload))));
    }
}

int64_t ServersTest::Count(int itemId) {
    int64_t count = 0;
    Arrange([&](const servers::Account& account) { count = servers::Inventory(account).Count(itemId); });
    return count;
}

void ServersTest::Restart() {
    // Copied first, as the new client replaces the one that holds it. The servers come before the
    // client, which keeps a reference to them.
    const OneMessage::Login login = client->login;
    localServers.emplace(Options());
    client.emplace(*localServers).login = login;
}

servers::LocalServers::Options ServersTest::Options() {
    // The clocks read the fixture's fields at each call, so a test moves time by changing nowMs or
    // steadyMs, also after a restart.
    return {
        .home = home.path, .clock = [this] { return nowMs; }, .steadyClock = [this] { return steadyMs; }, .seed = 1};
}
