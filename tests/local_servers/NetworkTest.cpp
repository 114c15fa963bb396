#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "engine/network/TcpSocket.h"
#include "local_servers/wire/Network.h"

namespace servers {
namespace {

using namespace std::chrono_literals;

/// A Network alone on a clock that the test moves, and one peer of it that reads whatever comes.
class ServersNetwork : public testing::Test {
protected:
    void Listen(std::function<void(ConnectionId, const Frame&)> onFrame) {
        const int port = network.Listen({
            .onFrame =
                [this, onFrame = std::move(onFrame)](ConnectionId connection, const Frame& frame) {
                    network.Spoke(connection, true);
                    ++heard;
                    onFrame(connection, frame);
                },
            .onClosed = [](ConnectionId) {},
        });
        ASSERT_TRUE(peer.Connect("127.0.0.1", port, 5s));
        listening = port;
    }

    /// Sends, and pumps the network until it has heard `frames` in all, or some time has passed.
    void Send(ByteView bytes, int frames) {
        ASSERT_EQ(peer.Send(bytes), bytes.size());
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (heard < frames && std::chrono::steady_clock::now() < deadline) network.RunFor(1ms);
        ASSERT_EQ(heard, frames);
    }

    /// What has come to the peer, pumping the network until `frames` have, or it has closed, or some time has passed.
    std::vector<Frame> Receive(size_t frames) {
        std::vector<Frame> received;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (received.size() < frames && peer.IsConnected() && std::chrono::steady_clock::now() < deadline) {
            network.RunFor(1ms);
            Bytes bytes(peer.Available());
            reader.Append({bytes.data(), peer.Receive(bytes)});
            while (auto frame = reader.Next()) received.push_back(std::move(*frame));
        }
        return received;
    }

    bool PeerIsOpen() {
        network.Poll();
        return peer.IsConnected();
    }

    std::chrono::milliseconds now{0};
    Network network{[this] { return now; }};
    TcpSocket peer;
    FrameReader reader{Frame::kMaxPayloadSize};
    int heard = 0;
    int listening = 0;  // the network's port
};

Bytes Encoded(size_t payloadSize) {
    return Frame{false, Bytes(payloadSize, 0x08)}.Encode();
}

TEST_F(ServersNetwork, APeerThatReadsTakesAsMuchAsMayWaitBeyondTheFrameBeingWritten) {
    // A reply of 200 KiB and a push of 60 KiB in one turn: the push is within the limit beyond the reply, which is
    // being written, though both together are not.
    const size_t replySize = 200 * 1024;
    const size_t pushSize = 60 * 1024;
    Listen([&](ConnectionId connection, const Frame&) {
        network.Send(connection, Frame{false, Bytes(replySize, 1)});
        network.Send(connection, Frame{false, Bytes(pushSize, 2)});
    });
    Send(Encoded(1), 1);
    const std::vector<Frame> received = Receive(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].payload.size(), replySize);
    EXPECT_EQ(received[1].payload.size(), pushSize);
}

TEST_F(ServersNetwork, APeerWhoseReadsEachEndInTheMiddleOfAFrameIsNotHalfSent) {
    Listen([](ConnectionId, const Frame&) {});
    const Bytes frame = Encoded(64);
    const auto half = static_cast<std::ptrdiff_t>(frame.size() / 2);
    Bytes first(frame);  // a whole frame and half of the next
    first.insert(first.end(), frame.begin(), frame.begin() + half);
    Bytes second(frame.begin() + half, frame.end());  // the rest of that one, and half of another
    second.insert(second.end(), frame.begin(), frame.begin() + half);

    Send(first, 1);
    now += kPartialFrameTime * 2 / 3;
    Send(second, 2);
    now += kPartialFrameTime * 2 / 3;
    EXPECT_TRUE(PeerIsOpen()) << "the part that waits began only at the second read";
    now += kPartialFrameTime / 3;
    EXPECT_FALSE(PeerIsOpen());
}

TEST_F(ServersNetwork, AFrameWholeInTheTurnInWhichItsConnectionMakesRoomIsNotHeard) {
    Listen([](ConnectionId, const Frame&) {});
    std::vector<TcpSocket> others(kMaxConnectionsPerPeer - 1);
    for (TcpSocket& other : others) ASSERT_TRUE(other.Connect("127.0.0.1", listening, 5s));
    network.Poll();
    now += kTimeToSpeak;  // the peer, the oldest, has had its time to speak, and may make room

    // Its frame, and then a newer connection of the same peer, which finds no room but what the oldest holds: the
    // frame's last read and the newcomer's arrival come in one turn, and the arrival closes the oldest before the read
    // that makes its frame whole is looked at. The frame is longer than a read, so that read is one of its own, done at
    // once and queued after what was already ready.
    const Bytes frame = Encoded(20 * 1024);
    ASSERT_EQ(peer.Send(frame), frame.size());
    TcpSocket newer;
    ASSERT_TRUE(newer.Connect("127.0.0.1", listening, 5s));
    network.Poll();
    EXPECT_FALSE(PeerIsOpen());
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace servers
