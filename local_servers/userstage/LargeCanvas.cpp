/*
 * Hands out the account's stored unlock flag by reference, so that a caller can change it in
 * place, and reports it in the account check as 1 or 0.
 */
#include "local_servers/userstage/LargeCanvas.h"

#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

void FillAccount(const Account& account, OneMessage::AccountCheck2& record) {
    record.set_adviewcstagesize(LargeCanvas::Of(account).isUnlocked ? 1 : 0);
}
const Fills<OneMessage::AccountCheck2> kAccount(FillAccount);

}  // namespace

LargeCanvas& LargeCanvas::Of(const Account& account) {
    return Stored<LargeCanvas>(account);
}

}  // namespace servers
