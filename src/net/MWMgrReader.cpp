/*
 * Turns a payload into a message and brings it to whoever handles its kind. MessageRead parses it,
 * diverts results that concern the whole server to their own event, and downgrades a success
 * without its content; Dispatch then announces the kind and runs one handler at most.
 */
#include "net/MWMgrReader.h"

#include <algorithm>
#include <array>

#include "ui/SystemUI.h"

namespace {

// Kinds of whose replies only the result is read, so that a server may leave the sub-message out.
constexpr std::array kResultOnlyKinds{
    OneMessage::VERSIONCHECK,
    OneMessage::RECONNECT,
    OneMessage::NAMECREATE,
    OneMessage::PUSHINFO,
    OneMessage::ACCOUNTCONNECT,
    OneMessage::DELACCOUNT,
    OneMessage::COUPON,
    OneMessage::MATCHINGJOIN,
    OneMessage::MATCHINGCANCEL,
    OneMessage::BATTLEOUT,
    OneMessage::PLAYEDSTAGERESET,
    OneMessage::CUSTOMSTAGEREPORT,
    OneMessage::CUSTOMSTAGEDELETE,
    OneMessage::FURNITUREBOXREMOVE,
    OneMessage::CUSTOMSTAGECANVASRESET,
};

bool IsHollowSuccess(const OneMessage& msg) {
    return msg.result() == OneMessage::RESULT_SUCCESS && !HasBody(msg) &&
           std::ranges::count(kResultOnlyKinds, msg.type()) == 0;
}

// Works on a copy, so the message being handled keeps its keys.
OneMessage WithoutSecrets(OneMessage msg) {
    if (msg.has_login()) {
        msg.mutable_login()->clear_key();
        msg.mutable_login()->clear_code();
    }
    if (msg.has_accountcheck()) msg.mutable_accountcheck()->clear_loginkey();
    if (msg.has_reconnect()) msg.mutable_reconnect()->clear_loginkey();
    if (msg.has_accountconnect()) msg.mutable_accountconnect()->clear_code();
    return msg;
}

}  // namespace

void MWMgrReader::RegistFunc(bool imDel, OneMessage::Type type, Handler func) {
    (imDel ? readcltDel : readclt)[type] = std::move(func);
}

void MWMgrReader::DelFunc(OneMessage::Type type) {
    readcltDel.erase(type);
    readclt.erase(type);
}

void MWMgrReader::DelAll() {
    readcltDel.clear();
    readclt.clear();
}

bool MWMgrReader::IsServerWide(ResultCode result) {
    // The range is numeric, so a code added between these two becomes server-wide as well.
    return result == OneMessage::RESULT_ERROR_CLIENT_VER ||
           (result >= OneMessage::RESULT_ERROR && result <= OneMessage::RESULT_PROTECT_SERVER);
}

void MWMgrReader::MessageRead(ByteView buffer) {
    OneMessage msg;
    if (!msg.ParseFromArray(buffer.data(), static_cast<int>(buffer.size()))) {
        Log::Warning("Dropped a payload of {} bytes that is no message", buffer.size());
        return;
    }
    if (IsServerWide(msg.result())) {
        // Neither onRead nor a handler sees this message, so a one-shot handler for its kind stays
        // registered.
        onServerWideResult.Raise(msg);
        return;
    }
    // The handler still runs but sees a failure, so after checking for success it can read the
    // sub-message without testing for it.
    if (IsHollowSuccess(msg)) msg.set_result(OneMessage::RESULT_INVALID_PACKET);
    Dispatch(msg);
}

void MWMgrReader::Dispatch(const OneMessage& msg) {
    // Raised before the handler runs, so a watchdog that the handler arms for the same kind is not
    // ended by this very message.
    onRead.Raise(msg.type());
    // Taking the handler out first lets it register a successor for the same kind while it runs.
    if (auto oneShot = readcltDel.extract(msg.type())) {
        Call(std::move(oneShot.mapped()), msg);
    } else if (const auto standing = readclt.find(msg.type()); standing != readclt.end()) {
        Call(standing->second, msg);
    }
}

void MWMgrReader::MassageMaker(const OneMessage& msg) {
    SystemUI::Log("[Read]" + ToJsonText(WithoutSecrets(msg)));
}
