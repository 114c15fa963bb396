/*
 * Builds the localized texts for failed connections and sign-ins, and shows the popup that ends
 * the app. The texts are only returned, so a caller passes one to ShowThenQuit if the app is to
 * close.
 */
#include "net/NetMessages.h"

#include "data/DataMgr.h"
#include "engine/core/Strings.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "net/NWMgr.h"
#include "ui/SystemUI.h"

namespace {

// RESULT_INVALID_PACKET is split into three words, each keeping its first letter, and joined as
// "ResultInvalidPacket". A value the enum doesn't know has no name and is given as its number.
std::string PascalCaseName(ResultCode result) {
    if (!OneMessage::ResultCode_IsValid(result)) return std::to_string(result);

    std::string name;
    for (const std::string_view word : Split(OneMessage::ResultCode_Name(result), '_')) {
        name += word.front() + Unicode::ToLower(word.substr(1));
    }
    return name;
}

}  // namespace

void NetMessages::ShowThenQuit(const std::string& text) {
    SystemUI::ShowPopup(text, SystemPopup::Type::Ok, [](SystemPopup::Answer) { NWMgr::ApplicationQuit(); });
}

std::string NetMessages::TwoLines(std::string_view firstKey, std::string_view secondKey) {
    return DataMgr::GetString(firstKey) + "\r\n" + DataMgr::GetString(secondKey);
}

std::string NetMessages::ServerUnreachable() {
    return TwoLines("_failed_server_connect", "_next_try");
}

std::string NetMessages::LoginFailed(ResultCode result) {
    // The servers no longer know this device's guest account: their records were lost or replaced.
    const bool unknownAccount = result == OneMessage::RESULT_MISMATCH_ID;
    return Format(DataMgr::GetString("_failed_login"),
                  unknownAccount ? DataMgr::GetString("_failed_login_unknown_account") : PascalCaseName(result));
}
