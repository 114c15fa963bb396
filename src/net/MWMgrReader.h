// The dispatcher of all connections: it parses each payload and calls the handler of the message's kind. Replies are
// told apart by their kind alone. A feature that waits for a reply is better served by Request.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Bytes.h"
#include "engine/core/Event.h"
#include "protocol/Protocol.h"

class MWMgrReader {
public:
    using Handler = std::function<void(const OneMessage& msg)>;

    // With `imDel` the handler is a one-shot one: it goes before the standing handler and is removed before it runs.
    // Either sort replaces the handler of its own sort. Handlers outlive scenes, so they capture a Ref.
    //
    // A success that lacks a sub-message which the client reads arrives as RESULT_INVALID_PACKET.
    void RegistFunc(bool imDel, OneMessage::Type type, Handler func);
    void RegistFunc(OneMessage::Type type, Handler func) { RegistFunc(false, type, std::move(func)); }
    // Removes the handlers of both sorts.
    void DelFunc(OneMessage::Type type);
    void DelAll();
    bool HasOneShot(OneMessage::Type type) const { return readcltDel.contains(type); }

    void MessageRead(ByteView buffer);

    // Writes a message to the log, without its keys and codes.
    static void MassageMaker(const OneMessage& msg);

    // These results speak of the server and not of the request, and never reach a handler.
    static bool IsServerWide(ResultCode result);
    Event<const OneMessage&> onServerWideResult;
    // For every other message, before its handler, and also when it has none.
    Event<OneMessage::Type> onRead;

private:
    void Dispatch(const OneMessage& msg);

    std::map<OneMessage::Type, Handler> readclt;
    std::map<OneMessage::Type, Handler> readcltDel;
};
