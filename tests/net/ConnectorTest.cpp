/*
 * Runs a Connector against a loopback socket whose other end the fixture holds as peer, so that a
 * test can write raw bytes to the client and read back exactly what it sent. Requests enter
 * through sender, which is bound to connector, and Step lets them leave and lets arriving bytes be
 * read. The callbacks given in Connect record the payloads in delivered and count the reports of a
 * lost connection in losses. A test therefore acts on one end, calls Step and looks at the other.
 */
#include <functional>
#include <utility>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/storage/FileDescriptor.h"
#include "engine/time/Time.h"
#include "foundation/Cipher.h"
#include "foundation/Deployment.h"
#include "foundation/TavikConverter.h"
#include "net/Connector.h"
#include "net/NWMgrSender.h"
#include "net/PendingReplies.h"
#include "tests/support/PlatformTest.h"

namespace {

using testing::ElementsAre;

// Thirty-two characters, since an AES-256 key is 32 bytes long.
constexpr std::string_view kKey = "0123456789abcdefghijklmnopqrstuv";

// The argument only sets the mark in the header; the payload goes in as given. That is how "not a
// block", 11 bytes where AES works in blocks of 16, becomes a bad frame.
Bytes Framed(std::string_view payload, bool enciphered = false) {
    return Frame{enciphered, ToBytes(payload)}.Encode();
}

// The test plays the server, byte by byte.
class ConnectorTest : public PlatformTest {
protected:
    // The address leaves the port at 0, so bind takes a free one and getsockname reads back which,
    // in network byte order. The listener must be listening before Connect is called.
    ConnectorTest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener.Get(), generic, size), 0);
        listen(listener.Get(), 1);
        getsockname(listener.Get(), generic, &size);
        port = ntohs(address.sin_port);
        sender.SetConnector(&connector);
        Connect();
    }

    // May be called again within a test: the new descriptor then takes the place of the old peer.
    // The client can connect before accept is called, on this one thread, because the listener's
    // queue completes the connection. A failed assertion leaves only this method, not its caller.
    void Connect() {
        ASSERT_TRUE(connector.Connect(
            "127.0.0.1", port, [this](ByteView payload) { delivered.emplace_back(AsText(payload)); },
            [this] { ++losses; }));
        connector.ReadSetting();
        connector.SetEncryptionkey(std::string(kKey));
        peer = FileDescriptor(accept(listener.Get(), nullptr, nullptr));
        // Lets small writes leave at once instead of being gathered, which the tests that send
        // byte by byte depend on.
        const int on = 1;
        setsockopt(peer.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    void PeerSends(ByteView bytes) { ASSERT_EQ(send(peer.Get(), bytes.data(), bytes.size(), 0), std::ssize(bytes)); }

    // Takes what has arrived, up to 65536 bytes, without waiting. With nothing there recv returns
    // -1, which is raised to 0 and gives an empty result, as does a closed connection.
    Bytes PeerReceives() {
        Bytes bytes(1 << 16);
        bytes.resize(std::max<ssize_t>(0, recv(peer.Get(), bytes.data(), bytes.size(), MSG_DONTWAIT)));
        return bytes;
    }

    // An empty string means that this Step sent nothing.
    std::string NextPayloadAsHex() {
        Step();
        const Bytes frame = PeerReceives();
        return frame.empty() ? "" : Cipher::Hex(ByteView(frame).subspan(Frame::kHeaderSize));
    }

    FileDescriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
    FileDescriptor peer;
    int port = 0;
    // Declared ahead of connector, which is built from it. Tests set readAllMsg here and see
    // connector clear it.
    Connector::Activity activity;
    Connector connector{activity};
    NWMgrSender sender;
    std::vector<std::string> delivered;
    int losses = 0;
};

// Servers that run on this computer are their user's: a program of another user's that took one of their ports while
// they were away is passed over, as a port where nothing listens, and is sent nothing.
TEST_F(ConnectorTest, APortThatAnotherUserHoldsIsNotTheServers) {
    // The rows are another user's id, this user's own, and -1, with which the connection is
    // expected to be made as well.
    for (const auto& [serversUser, isServers] :
         std::vector<std::pair<int64_t, bool>>{{getuid() + 1, false}, {getuid(), true}, {-1, true}}) {
        Deployment deployment = Deployment::Development();
        deployment.serversUser = serversUser;
        Deployment::SetCurrent(deployment);
        EXPECT_EQ(connector.Connect("127.0.0.1", port, {}, {}), isServers) << serversUser;
        // Takes the connection out of the queue, which is only one long, and closes it. This
        // accept blocks, so the refused attempt too must have got as far as the port.
        FileDescriptor(accept(listener.Get(), nullptr, nullptr));
    }
    // The current deployment is shared by the whole process and would otherwise stay changed for
    // later tests.
    Deployment::SetCurrent(Deployment::Development());
}

TEST_F(ConnectorTest, DeliversEachFrameOnceHoweverItIsSplitOrGlued) {
    for (const uint8_t byte : Framed("slow")) {
        EXPECT_TRUE(delivered.empty());
        PeerSends({&byte, 1});
        Step();
    }
    // Four frames arrive together, yet one Step delivers only "a". With readAllMsg set, the next
    // Step delivers the other three and clears the flag.
    for (const char* payload : {"a", "b", "c", "d"}) PeerSends(Framed(payload));
    Step();
    EXPECT_THAT(delivered, ElementsAre("slow", "a"));

    activity.readAllMsg = true;
    Step();
    EXPECT_THAT(delivered, ElementsAre("slow", "a", "b", "c", "d"));
    EXPECT_FALSE(activity.readAllMsg);
}

TEST_F(ConnectorTest, BadFramesAreDroppedAndTheNextGoodOneArrives) {
    // A header is four bytes of length, highest first, and then the flag: 0, 0, 0, 1, 2 announces
    // one byte of payload with flag 2, where only 0 and 1 are valid.
    const std::vector<Bytes> badFrames{
        {0, 0, 0, 1, 2, 'x'},              // flag
        {0, 0, 0, 0, 0},                   // no length
        {0xFF, 0xFF, 0xFF, 0xFF, 0, 'x'},  // negative length
        {0x7F, 0xFF, 0xFF, 0xFF, 0, 'x'},  // huge length
        Framed("not a block", true),
    };
    for (const Bytes& bad : badFrames) {
        PeerSends(bad);
        // Has the bad bytes read on their own, so that the good frame does not arrive glued to
        // them.
        Step();
        PeerSends(Framed("good"));
        Step();
        EXPECT_THAT(std::exchange(delivered, {}), ElementsAre("good"));
    }
    EXPECT_EQ(losses, 0);
}

// While requests wait to leave, and while a reply is awaited, the frames keep coming at the display's rate.
TEST_F(ConnectorTest, RequestsLeaveOneAFrameInTheirOrder) {
    sender.AccountCheck2();
    sender.Ping();
    sender.Ping();
    sender.AccountCheckExtend();
    sender.DeleteAccount();
    sender.Send_Push(std::array<int64_t, 3>{1, 2, 3});
    // Each Step sends one request, so after the first 5 are left and after the sixth none, when
    // Time stops moving. The seventh round finds nothing to send, and max keeps the count at 0.
    int left = 6;
    for (const char* expected :
         {"0805", "08e707ba3e00", "08e707ba3e00", "0804", "08c001820c00", "080cb201040a020102", ""}) {
        EXPECT_EQ(NextPayloadAsHex(), expected);
        left = std::max(left - 1, 0);
        EXPECT_EQ(Time::Moving(), left > 0) << expected;
    }

    // Nothing is queued any more, so the awaited reply alone has to keep Time moving.
    PendingReplies replies;
    replies.Begin(OneMessage::PING, 5, false, [](ResultCode) {});
    Step();
    EXPECT_TRUE(Time::Moving());
    replies.End(OneMessage::PING);
    Step();
    EXPECT_FALSE(Time::Moving());
}

TEST_F(ConnectorTest, WhatOpensAConnectionIsEncipheredWithTheFrameKeyAndWhatFollowsIsNot) {
    using Kind = OneMessage::Type;
    // Each entry sends one request and returns its type, which is compared with the type parsed
    // from the frame. For an enciphered one the match also shows that the key was the right one.
    const std::pair<std::function<Kind()>, bool> requests[] = {
        {[&] { return sender.VersionCheck(kProtocolVersion); }, true},
        {[&] { return sender.AccountCheck({}); }, true},
        {[&] { return sender.Reconnect(); }, true},
        {[&] { return sender.AccountCheck2(); }, false},
        {[&] { return sender.Ping(); }, false},
    };
    for (const auto& [send, enciphered] : requests) {
        const Kind kind = send();
        Step();
        const Bytes frame = PeerReceives();
        ASSERT_GT(frame.size(), Frame::kHeaderSize) << OneMessage::Type_Name(kind);
        EXPECT_EQ(frame[4], enciphered ? 1 : 0) << OneMessage::Type_Name(kind);
        Bytes payload(frame.begin() + Frame::kHeaderSize, frame.end());
        if (enciphered) payload = TavikConverter::AESDecrypt256(payload, 0, payload.size(), kKey);
        OneMessage message;
        ASSERT_TRUE(message.ParseFromArray(payload.data(), static_cast<int>(payload.size())));
        EXPECT_EQ(message.type(), kind);
    }
}

TEST_F(ConnectorTest, FramesAroundThePooledSizeArriveWhole) {
    // The payload is a few bytes longer than the code, so a range of lengths is tried to get sizes
    // on both sides of the limit.
    for (size_t length = 490; length < 510; ++length) {
        sender.Coupon(std::string(length, 'c'));
        Step();
        FrameReader reader;
        reader.Append(PeerReceives());
        OneMessage message;
        ASSERT_TRUE(message.ParseFromString(std::string(AsText(reader.Next().value().payload))));
        EXPECT_EQ(message.coupon().code(), std::string(length, 'c'));
    }
}

TEST_F(ConnectorTest, TheLoginIsEncipheredAndSuchAFrameCanBeRead) {
    sender.Login(OneMessage::LOGIN_NONE, OneMessage::DEVICE_ETC, "device-id", 7, "", OneMessage::STORE_GOOGLE);
    Step();
    const Bytes frame = PeerReceives();
    EXPECT_EQ(frame.at(4), 1);
    EXPECT_THAT(std::string(AsText(frame)), testing::Not(testing::HasSubstr("device-id")));

    // The client gets its own frame back and deciphers it with the key it was enciphered with.
    PeerSends(frame);
    Step();
    EXPECT_THAT(delivered, ElementsAre(testing::HasSubstr("device-id")));
}

TEST_F(ConnectorTest, NothingOfAnOldConnectionReachesTheNext) {
    // The frame is 5 bytes of header and 12 of payload, so 9 of its 17 bytes are still due. If the
    // first 8 were kept, they would swallow 9 of the 10 bytes of "fresh".
    PeerSends(ByteView(Framed("half a frame")).first(8));
    Step();
    for (int i = 0; i < 6; ++i) sender.AttendanceCheck();  // more than the pool holds

    Connect();
    PeerSends(Framed("fresh"));
    EXPECT_EQ(NextPayloadAsHex(), "");
    EXPECT_THAT(delivered, ElementsAre("fresh"));
}

TEST_F(ConnectorTest, APeerThatHangsUpIsHeardOutAndThenReportedLost) {
    PeerSends(Framed("last"));
    PeerSends(Framed("words"));
    peer = {};
    // Two frames need two Steps. The loss must not be reported while something received is still
    // undelivered.
    Step(2);
    EXPECT_THAT(delivered, ElementsAre("last", "words"));
    EXPECT_EQ(losses, 0);

    for (int i = 0; i < 3; ++i) sender.Ping();  // writing to a closed peer must not end the process
    Step(3);
    EXPECT_EQ(losses, 3);
    // The loss has been reported more than once by now, so its callback must bear repetition;
    // after Disconnect a further Step adds no report.
    connector.Disconnect();
    Step();
    EXPECT_EQ(losses, 3);
}

TEST_F(ConnectorTest, ADisconnectEndsTheConnectionAtOnceAndForgetsTheCallbacks) {
    bool completed = false;
    EXPECT_FALSE(connector.Disconnect([&] { completed = true; }));
    uint8_t byte = 0;
    // Unlike PeerReceives this waits, so a connection left open would hang here.
    EXPECT_EQ(recv(peer.Get(), &byte, 1, 0), 0);  // the peer is told the end
    Step(2);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(completed);

    Connector unused{activity};
    EXPECT_FALSE(unused.Disconnect([&] { completed = true; }));
    EXPECT_FALSE(unused.IsInUse());
}

TEST_F(ConnectorTest, TheReportedVersionEndsTwoCharactersAfterTheLastPoint) {
    // The last point is the fourth character, so six are kept. "1.0.0" has only one after its last
    // point and stays whole.
    EXPECT_EQ(NWMgrSender::ReportedVersion("2.3.456"), "2.3.45");
    EXPECT_EQ(NWMgrSender::ReportedVersion("1.0.0"), "1.0.0");
}

}  // namespace
