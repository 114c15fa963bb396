/*
 * Stores the login replies and tracks whether the login is complete.
 */
#include "state/account/PlayerAccount.h"

OneMessage::AccountCheck PlayerAccount::account;
OneMessage::AccountCheck2 PlayerAccount::account2;

void PlayerAccount::TakeSecondReply(const OneMessage::AccountCheck2& reply) {
    account2 = reply;
    const auto& consents = reply.pushinfo().consentdate();
    // A date the reply leaves out counts as refused: with one date sent, [1] becomes -1.
    for (int i = 0; i < std::ssize(pushDatas); ++i) pushDatas[i] = i < consents.size() ? consents[i] : kPushRefused;
    loginComplete = true;
}

void PlayerAccount::Clear() {
    account.Clear();
    account2.Clear();
    loginComplete = false;
}
