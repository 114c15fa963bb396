/*
 * Stamps a message with the realm's day and time, lets the registered fills add their parts, then
 * pushes it to the one account.
 */
#include "local_servers/account/DailyRefresh.h"

#include "local_servers/realm/Handler.h"

namespace servers {

void PushDailyRefresh(const Account& account) {
    OneMessage message;
    message.set_type(OneMessage::DAILYREFRESH);
    OneMessage::DailyRefresh& refresh = *message.mutable_dailyrefresh();
    refresh.set_day(account.realm.today);
    refresh.set_servertime(account.realm.now);
    Fills<OneMessage::DailyRefresh>::Run(account, refresh);
    account.Push(message);
}

}  // namespace servers
