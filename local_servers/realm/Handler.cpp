/*
 * Finds the function for a request by the protobuf descriptor of its sub-message. Register fills
 * the map while file-scope constants are constructed; Answer then echoes the request and lets the
 * function change the copy's sub-message in place.
 */
#include "local_servers/realm/Handler.h"

#include <stdexcept>

namespace servers {
namespace {

/// Null for a kind without a sub-message.
google::protobuf::Message* MutableBody(OneMessage& message) {
    const auto* field = BodyField(message.type());
    return field ? OneMessage::GetReflection()->MutableMessage(&message, field) : nullptr;
}

}  // namespace

OneMessage Handler::Answer(const Account& account, const OneMessage& request) {
    OneMessage reply = Echo(request);
    google::protobuf::Message* body = MutableBody(reply);
    Require(body && All().contains(body->GetDescriptor()), OneMessage::RESULT_INVALID_PACKET);
    All().at(body->GetDescriptor())(account, *body);
    return reply;
}

void Handler::Register(const google::protobuf::Descriptor& body, Function function) {
    // A second handler for the same sub-message stops the program at startup instead of being
    // ignored.
    if (!All().emplace(&body, std::move(function)).second) throw std::logic_error("Two handlers for " + body.name());
}

std::map<const google::protobuf::Descriptor*, Handler::Function>& Handler::All() {
    // Created on first use, because constants in other files may register before this file's own
    // would be ready.
    static std::map<const google::protobuf::Descriptor*, Function> handlers;
    return handlers;
}

OneMessage Echo(const OneMessage& request, ResultCode result) {
    OneMessage reply = request;
    reply.set_result(result);
    // Called for its side effect: it creates the sub-message if the request came without one.
    MutableBody(reply);
    return reply;
}

}  // namespace servers
