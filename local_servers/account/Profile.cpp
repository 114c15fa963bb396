/*
 * Gives access to an account's stored profile and copies its name and consent dates into the
 * account checks. Of returns a reference, so callers change the stored profile in place.
 */
#include "local_servers/account/Profile.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Unicode.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 8;
constexpr unsigned char kLastAscii = 127;

void FillAccount(const Account& account, OneMessage::AccountCheck& record) {
    record.set_uuid(account.uuid);
    record.set_name(Profile::Of(account).name);
}
const Fills<OneMessage::AccountCheck> kAccount(FillAccount);

void FillConsents(const Account& account, OneMessage::AccountCheck2& record) {
    for (const int64_t date : Profile::Of(account).consentDates) record.mutable_pushinfo()->add_consentdate(date);
}
const Fills<OneMessage::AccountCheck2> kConsents(FillConsents);

}  // namespace

Profile& Profile::Of(const Account& account) {
    return Stored<Profile>(account);
}

void Profile::Rename(const std::string& newName) {
    const auto length = static_cast<int>(Unicode::Utf16Length(newName));
    // The length counts UTF-16 units, but this test looks at single bytes. Bytes above 127 belong
    // to non-ASCII characters and pass, while ASCII must be a letter or digit: "Ann Lee" has a
    // fitting length of 7 and is refused for its space.
    const auto isAllowed = [](unsigned char byte) { return byte > kLastAscii || std::isalnum(byte); };
    Require(length >= kShortestName && length <= kLongestName && std::ranges::all_of(newName, isAllowed),
            OneMessage::RESULT_ERROR_DATA);
    name = newName;
}

}  // namespace servers
