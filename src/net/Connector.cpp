/*
 * Moves messages between the game and one TCP socket, in turns taken once a frame. Write
 * serialises a message, enciphers it if asked and queues it as a frame; OnCheckQueue then sends
 * from the front of the queue and passes arrived payloads to the callback given to Connect.
 * Buffers circulate between a pool and the queue. Connect comes first and ReadSetting after it,
 * since without turns nothing is sent or read.
 */
#include "net/Connector.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "foundation/Cipher.h"
#include "foundation/Deployment.h"
#include "foundation/TavikConverter.h"

namespace {

constexpr std::chrono::milliseconds kConnectLimit{1500};
// This does not limit a frame, as Read appends chunks until one is complete.
constexpr size_t kReadChunk = 10240;

void PutFrame(SendBuffer& target, ByteView payload, bool enciphered) {
    Frame::WriteHeader(target.buff, payload.size(), enciphered);
    std::ranges::copy(payload, target.buff.begin() + Frame::kHeaderSize);
}

SendBuffer ExactBuffer(size_t frameLength) {
    return {.buff = Bytes(frameLength), .msgLength = frameLength};
}

}  // namespace

bool Connector::Connect(const std::string& ip, int port, ReadFunction read, Action requestReConnect) {
    // Must precede the storing of the new callbacks, because it clears them.
    Disconnect();
    while (!sendQueue.empty()) ReleaseOldestFrame();
    while (sendBuffs.size() < sendBufferCount) sendBuffs.push_back(NewSendBuffer());
    incoming.Reset();

    CallReadFunce = std::move(read);
    CallReConnect = std::move(requestReConnect);
    const int64_t serversUser = Deployment::Current().serversUser;
    return socket.Connect(ip, port, kConnectLimit,
                          serversUser < 0 ? std::nullopt : std::optional(static_cast<uint32_t>(serversUser)));
}

void Connector::ReadSetting() {
    // Ends earlier turns, so that a second call does not double them.
    turns.Cancel();
    turns = Timers::EveryFrame(this, [this] { OnCheckQueue(); });
}

void Connector::Disconnect() {
    socket.Shutdown();
    turns.Cancel();
    CallReadFunce = nullptr;
    CallReConnect = nullptr;
}

bool Connector::Disconnect(const Action& /*completed*/) {
    Disconnect();
    return false;
}

void Connector::Write(const OneMessage& msg, bool isSecurity) {
    Guarded([&] {
        const ByteView payload = Serialize(msg, isSecurity);
        PutFrame(sendQueue.emplace_back(GetSendBuffer(Frame::kHeaderSize + payload.size())), payload, isSecurity);
    });
}

void Connector::Write(const SendBuffer& frame) {
    SendBuffer& copy = sendQueue.emplace_back(GetSendBuffer(frame.msgLength));
    // The given frame stays untouched, so the caller can queue it again.
    std::copy_n(frame.buff.begin(), frame.msgLength, copy.buff.begin());
}

SendBuffer Connector::ToConvertBuff(const OneMessage& msg, bool isSecurity) {
    const ByteView payload = Serialize(msg, isSecurity);
    SendBuffer frame = ExactBuffer(Frame::kHeaderSize + payload.size());
    PutFrame(frame, payload, isSecurity);
    return frame;
}

void Connector::OnCheckQueue() {
    Send();
    if (!sendQueue.empty()) Time::WantFrames();  // a frame sends one message at most

    const bool readAll = std::exchange(activity.readAllMsg, false);
    while (const auto payload = Read()) {
        Guarded([&] { Call(CallReadFunce, *payload); });
        // Without readAll one payload ends the turn. The callback may also have disconnected, and
        // then neither another payload nor a reconnect request may follow.
        if (!readAll || !IsInUse()) return;
    }
    // Only now, so that the last words of a peer that has hung up are heard first.
    if (!IsConnect()) Call(CallReConnect);
}

void Connector::Send() {
    if (sendQueue.empty()) return;
    activity.lastSendTick = Time::SteadyMs();

    SendBuffer& frame = sendQueue.front();
    // The socket may take only a part. If it takes 400 of 600 bytes, the frame stays at the front
    // with offset 400, and a later turn sends the other 200.
    frame.offset += socket.Send(frame.Remaining());
    if (frame.Remaining().empty()) ReleaseOldestFrame();
}

std::optional<Bytes> Connector::Read() {
    while (true) {
        auto frame = incoming.Next();
        if (!frame) {
            std::array<uint8_t, kReadChunk> chunk;
            const size_t count = socket.Receive(chunk);
            if (count == 0) return std::nullopt;
            incoming.Append(std::span(chunk).first(count));
            continue;
        }
        if (!frame->enciphered) return std::move(frame->payload);
        try {
            return TavikConverter::AESDecrypt256(frame->payload, 0, frame->payload.size(), encryptionkey);
        } catch (const CipherError& error) {
            // The loop then goes on to the next frame, so a bad one does not end the connection.
            Log::Warning("Dropped a frame that could not be deciphered: {}", error.what());
        }
    }
}

// The result is a view of convertStream that the next call overwrites, so callers copy it into a
// frame at once.
ByteView Connector::Serialize(const OneMessage& msg, bool isSecurity) {
    // ByteSizeLong also caches the sizes that the next call relies on, so it must come first.
    convertStream.resize(msg.ByteSizeLong());
    msg.SerializeWithCachedSizesToArray(convertStream.data());
    if (isSecurity) convertStream = TavikConverter::AESEncrypt256(convertStream, encryptionkey);
    return convertStream;
}

SendBuffer Connector::GetSendBuffer(size_t frameLength) {
    // The length includes the header: 512 bytes still fit a pooled buffer, 513 get one of their
    // own.
    if (frameLength > basicSendBuffLength) return ExactBuffer(frameLength);
    if (sendBuffs.empty()) sendBuffs.push_back(NewSendBuffer());

    SendBuffer buffer = std::move(sendBuffs.front());
    sendBuffs.pop_front();
    // A reused buffer still carries the offset of its last frame, which would cut off the start of
    // this one.
    buffer.offset = 0;
    buffer.msgLength = frameLength;
    return buffer;
}

SendBuffer Connector::NewSendBuffer() {
    return {.pool = true, .buff = Bytes(basicSendBuffLength)};
}

void Connector::ReleaseOldestFrame() {
    if (sendQueue.front().pool) sendBuffs.push_back(std::move(sendQueue.front()));
    sendQueue.pop_front();
}
