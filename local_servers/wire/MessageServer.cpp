/*
 * Carries each frame from the network through decoding, arranged faults and dispatch to a reply.
 * Receive, called by the network, decodes a frame and hands the message to Dispatch, which answers
 * version checks and pings and leaves the rest to the derived class's Serve. Replies leave through
 * Send, where a fault may lose, strip or delay them, or ask for a cut. Delayed frames and cuts
 * wait for Tick, so an override of Tick must call this one.
 */
#include "local_servers/wire/MessageServer.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/Cipher.h"
#include "foundation/TavikConverter.h"
#include "local_servers/realm/Backend.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Database.h"
#include "local_servers/wire/Complaints.h"
#include "local_servers/wire/Faults.h"

namespace servers {
namespace {

// Gives nothing when deciphering throws CipherError, the bytes do not parse, or the type is NONE,
// so Receive has one failure to handle.
std::optional<OneMessage> Decode(const Frame& frame, std::string_view key) {
    // What cannot be read is counted by the caller, never logged an input at a time.
    const google::protobuf::LogSilencer quiet;
    try {
        const Bytes payload = frame.enciphered
                                  ? TavikConverter::AESDecrypt256(frame.payload, 0, frame.payload.size(), key)
                                  : frame.payload;
        OneMessage message;
        const bool parsed = message.ParseFromArray(payload.data(), static_cast<int>(payload.size()));
        return parsed && message.type() != OneMessage::NONE ? std::optional(message) : std::nullopt;
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

/// What a connection that finds the servers full reads: it answers no request, and the client gives up its waits.
std::vector<uint8_t> Full() {
    OneMessage message;
    message.set_result(OneMessage::RESULT_BUSY_SERVER);
    return Frame{.payload = ToBytes(message.SerializeAsString())}.Encode();
}

}  // namespace

MessageServer::MessageServer(const Site& site) : backend(site.backend), site(site) {
    // The callbacks hold `this`, so the server must outlive their use. Listen only queues the
    // accept: they run from the network's Poll or RunFor, not while the derived class is still
    // being built.
    port = site.network.Listen(
        {
            .onFrame = [this](ConnectionId connection, const Frame& frame) { Receive(connection, frame); },
            .onClosed = [this](ConnectionId connection) { OnClosed(connection); },
            .whenFull = Full(),
        },
        site.port);
}

void MessageServer::Tick() {
    // The clock is read once for both passes; otherwise an entry falling due between them would be
    // erased unsent.
    const auto isDue = [now = backend.Now()](const Delayed& entry) { return entry.dueMs <= now; };
    for (const Delayed& entry : delayed) {
        if (isDue(entry)) site.network.Send(entry.connection, entry.frame);
    }
    std::erase_if(delayed, isDue);
    site.complaints.Tell(ConnectionTime());
    // Closes the connections of every server that shares this network, not just this one's.
    if (std::exchange(cutting, false)) site.network.CloseConnections();
}

void MessageServer::Send(ConnectionId connection, OneMessage message) {
    const OneMessage::Type kind = message.type();
    if (site.faults.Take(Fault::Effect::Lose, kind)) return;
    if (site.faults.Take(Fault::Effect::Cut, kind)) {
        cutting = true;  // not at once: a connection that closes calls back into the server that is sending
        return;
    }
    // The type and result stay; only the body goes. A kind without a body field is sent whole.
    if (site.faults.Take(Fault::Effect::Strip, kind) && BodyField(kind)) {
        OneMessage::GetReflection()->ClearField(&message, BodyField(kind));
    }

    const Frame frame{.payload = ToBytes(message.SerializeAsString())};
    // With the clock at 1000 and a delay of 200, the frame leaves at the first Tick at 1200 or
    // later.
    if (const auto fault = site.faults.Take(Fault::Effect::Delay, kind)) {
        delayed.push_back({backend.Now() + fault->delayMs, connection, frame});
    } else {
        site.network.Send(connection, frame);
    }
}

// An unreadable first frame counts as the connection's opening too, and a right one after it does
// not mend that; only admission does.
void MessageServer::Receive(ConnectionId connection, const Frame& frame) {
    const std::optional<OneMessage> message = Decode(frame, site.frameKey);
    // Only the servers' key opens a sign-in: a plain frame is no proof that the peer holds it.
    site.network.Spoke(connection, message && frame.enciphered && OpensWith(message->type()));
    if (!message) {
        if (site.network.IsAdmitted(connection)) {
            Log::Warning("The servers could not read a frame from a player who had signed in");
        } else {
            site.complaints.Count();
        }
        return;
    }
    // Noted before the drop, so a dropped message still counts as received.
    site.faults.Received(message->type());
    if (site.faults.Take(Fault::Effect::Drop, message->type())) return;

    try {
        // Thrown before Dispatch, so a refused message changes nothing in the server.
        if (const auto fault = site.faults.Take(Fault::Effect::Refuse, message->type())) throw Refusal(fault->result);
        Dispatch({connection, *message, frame.enciphered});
    } catch (const Refusal& refusal) {
        Send(connection, Echo(*message, refusal.result));
    } catch (const Database::Full& error) {
        // The servers share the player's disk: the game tells them what to free.
        Log::Warning("The servers could not book {}: {}", OneMessage::Type_Name(message->type()), error.what());
        Send(connection, Echo(*message, OneMessage::RESULT_DB_ERROR));
    } catch (const std::exception& error) {
        // Must stay the last handler, as handlers are tried in order. The connection stays open
        // after the reply.
        Log::Error("The servers failed at {}: {}", OneMessage::Type_Name(message->type()), error.what());
        Send(connection, Echo(*message, OneMessage::RESULT_MAIN_PROCESS));
    }
}

void MessageServer::Dispatch(const Request& request) {
    if (request.message.type() == OneMessage::VERSIONCHECK) {
        Require(request.message.versioncheck().version() == kProtocolVersion, OneMessage::RESULT_ERROR_CLIENT_VER);
        Send(request.connection, Echo(request.message));
    } else if (request.message.type() == OneMessage::PING) {
        OneMessage reply = Echo(request.message);
        reply.mutable_ping()->set_timems(backend.Now());
        Send(request.connection, reply);
    } else {
        // Nothing is sent after this returns, so a Serve that neither replies nor throws leaves
        // the client waiting.
        Serve(request);
    }
}

}  // namespace servers
