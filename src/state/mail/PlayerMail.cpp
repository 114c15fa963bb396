/*
 * Rebuilds the mailbox from comma-separated texts, dropping expired mails and converting the rest
 * for display before sorting them by time.
 */
#include "state/mail/PlayerMail.h"

#include <algorithm>

#include "foundation/TextFields.h"
#include "state/PlayerPrompts.h"

std::vector<UserMailData> PlayerMail::userMailDataList;

void PlayerMail::SettingUserMail(const OneMessage::LobbyCheck& mailData) {
    if (!mailData.maillist().empty()) PlayerPrompts::Current().SetAlarm("mail", true);

    userMailDataList.clear();
    for (const std::string& text : mailData.maillist()) {
        const TextFields fields(text, ',');
        // The fields come as time, mail id, item id, item count, title, content. A time that
        // cannot be read becomes 0, which IsExpired counts as long past.
        const UserMailData mail{.receiveTime = fields.Number<int64_t>(0).value_or(0),
                                .mailID = fields.Number(1).value_or(0),
                                .titleKey = std::string(fields[4]),
                                .contentKey = std::string(fields[5]),
                                .itemID = fields.Number(2).value_or(0),
                                .itemCount = fields.Number(3).value_or(0)};
        if (fields.size() >= 2 && !mail.IsExpired()) userMailDataList.push_back(mail.GetConvertData());
    }
    // Mails of the same time keep the order in which they came.
    std::ranges::stable_sort(userMailDataList, std::greater(), &UserMailData::receiveTime);
}
