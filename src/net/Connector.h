// One TCP connection to a server. It frames and queues outgoing messages; once a frame it sends one of them and hands
// on one payload that has arrived. There is no network thread.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Bytes.h"
#include "engine/core/Event.h"
#include "engine/network/TcpSocket.h"
#include "net/SendBuffer.h"
#include "protocol/Frame.h"
#include "protocol/Protocol.h"

class Connector : public Object {
public:
    using ReadFunction = std::function<void(ByteView payload)>;

    // What the connections of a client have in common.
    struct Activity {
        int64_t lastSendTick = 0;  // Time::SteadyMs when a frame was last handed to a socket
        bool readAllMsg = false;   // the next connection to have its turn delivers everything that is waiting
    };

    explicit Connector(Activity& activity) : activity(activity) {}

    // Blocks for up to 1.5 s. Nothing of the last connection, queued or half read, reaches the new one.
    // `requestReConnect` is called in every frame in which the connection is found down.
    bool Connect(const std::string& ip, int port, ReadFunction read, Action requestReConnect);
    // Starts the turns that the connection takes every frame.
    void ReadSetting();
    // 32 characters.
    void SetEncryptionkey(std::string key) { encryptionkey = std::move(key); }
    // Ends the turns and the callbacks as well. Those callbacks may call it.
    void Disconnect();
    // The same, for callers that can wait for the end of a disconnect. True only while it is still under way, in which
    // case `completed` is called when it is over (from another thread). Sockets here finish it before returning.
    bool Disconnect(const Action& completed);
    // Ends the connection in both directions and closes the socket, as the app quits.
    void Shutdown() { socket.Shutdown(); }

    bool IsConnect() const { return socket.IsConnected(); }
    // From ReadSetting to Disconnect, whether or not the peer is still there.
    bool IsInUse() const { return turns.Active(); }

    void Write(const OneMessage& msg, bool isSecurity);
    // Queues a copy of a frame made by ToConvertBuff.
    void Write(const SendBuffer& frame);
    SendBuffer ToConvertBuff(const OneMessage& msg, bool isSecurity);

private:
    static constexpr size_t basicSendBuffLength = 512;
    static constexpr size_t sendBufferCount = 5;

    void OnCheckQueue();
    void Send();
    std::optional<Bytes> Read();

    ByteView Serialize(const OneMessage& msg, bool isSecurity);
    SendBuffer GetSendBuffer(size_t frameLength);
    static SendBuffer NewSendBuffer();
    void ReleaseOldestFrame();

    Activity& activity;
    TcpSocket socket;
    Subscription turns;
    std::string encryptionkey;
    FrameReader incoming;
    Bytes convertStream;
    std::deque<SendBuffer> sendQueue;
    std::deque<SendBuffer> sendBuffs;
    ReadFunction CallReadFunce;
    Action CallReConnect;
};
