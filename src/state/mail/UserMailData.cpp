/*
 * Turns a received mail into one that can be shown, choosing by its id where the texts come from,
 * and works out its age against the server clock.
 */
#include "state/mail/UserMailData.h"

#include "data/DataMgr.h"
#include "foundation/TextFields.h"
#include "state/ServerClock.h"
#include "state/local/DeviceSettings.h"

namespace {

constexpr int64_t kKeepMs = 15 * Define::dayToMs;

// Ranges: the 999 ids after the number.
constexpr int kTableMails = 80000;
constexpr int kKeyedMails = 81000;
constexpr int kKeyedMailsWithArguments = 82000;

bool IsAmong(int mailID, int range) {
    // Both ends are left out: for 80000 the ids are 80001 to 80999.
    return mailID > range && mailID < range + 1000;
}

}  // namespace

UserMailData UserMailData::GetConvertData() const {
    UserMailData mail = *this;
    const TextFields titles(titleKey, '/');

    if (const MailData* record = DataMgr::tables.GetMailData(mailID); record && IsAmong(mailID, kTableMails)) {
        mail.titleKey = record->titleKey;
        mail.contentKey = record->contentKey;
        mail.itemID = record->attachment.id;
        mail.itemCount = record->attachment.value;
    } else if (IsAmong(mailID, kKeyedMails) || IsAmong(mailID, kKeyedMailsWithArguments)) {
        // For mail 82005 with the title "3/20", strs becomes 3 and 20, and the title key
        // _mailtitle_82005.
        if (IsAmong(mailID, kKeyedMailsWithArguments)) mail.strs.assign(titles.begin(), titles.end());
        mail.titleKey = fmt::format("_mailtitle_{0}", mailID);
        mail.contentKey = fmt::format("_mailcontent_{0}", mailID);
    } else if (mailID == kTranslatedMail) {
        const TextFields bodies(contentKey, '/');
        // A negative language turns into a huge number here, so it too falls back to the first
        // part.
        const auto language = static_cast<size_t>(DeviceSettings::localData.lngIndex);
        const size_t part = language < titles.size() ? language : 0;
        mail.titleKey = titles[part];
        // With language 2, three titles and one body, the third title goes with the first body.
        mail.contentKey = bodies[part < bodies.size() ? part : 0];
    }
    return mail;
}

bool UserMailData::IsExpired() const {
    // Agrees with GetRemainTime: a mail is expired as soon as its remaining time reaches 0.
    return receiveTime <= ServerClock::nowServerMs() - kKeepMs;
}

std::string UserMailData::GetRemainTime() const {
    return DataMgr::GetMilliSecondToTimeString(static_cast<double>(receiveTime - ServerClock::nowServerMs() + kKeepMs));
}
