// Taking the goods out of mails, and two things that send one: a new account and a coupon.
#include <algorithm>

#include "data/ItemKinds.h"
#include "local_servers/account/Profile.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Mailbox.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

// One mail's worth of goods for a code, which must match exactly, letter case included.
struct Coupon {
    std::string_view code;
    int itemId;
    int count;
};
constexpr Coupon kCoupons[] = {{"FIRSTSTITCH", ItemID::Beads, 30}, {"COSYWOOL", ItemID::Vorava, 1000}};

// Kept for each account, so a code works once for every player and not once in all.
struct RedeemedCoupons {
    std::vector<std::string> codes;
    RECORD("RedeemedCoupons", codes)
};

void SendWelcome(const Account& account) {
    const MailData* welcome = account.realm.tables.GetMailData(Mail::kWelcome);
    // A table without the welcome mail isn't an error: the account just starts without one.
    if (!welcome || Profile::Of(account).isMadeUp) return;
    Mailbox(account).Send(welcome->id, welcome->attachment.id, welcome->attachment.value);
}
const OnNewAccount kWelcome(SendWelcome);

/// A reply has room for one furniture box, so a mail with several comes back with the rest.
void Deliver(const Account& account, const Mail& mail, OneMessage::MailRewardReceive& reply) {
    const bool isBox = Furniture::IsBox(mail.itemId);
    // Room is needed for one box only, however many the mail holds, since one is opened per
    // delivery.
    Require(!isBox || Furniture(account).HasRoomForBox(), OneMessage::RESULT_ERROR_MAX);
    // A mail with 3 boxes gives one now and sends a new mail with 2, keeping the mail's id and
    // arguments.
    if (isBox && mail.count > 1) Mailbox(account).Send(mail.mailId, mail.itemId, mail.count - 1, mail.arguments);

    const Goods goods = Inventory(account).Give(mail.itemId, isBox ? 1 : mail.count);
    // Mails are known to the client by the time they were received, which serves as their uuid
    // here.
    reply.add_uuid(mail.receivedMs);
    *reply.add_itemcontent() = goods.item;
    if (isBox) *reply.mutable_furniturebox() = goods.boxes.at(0);
}

void Receive(const Account& account, const OneMessage::MailRewardReceive& request,
             OneMessage::MailRewardReceive& reply) {
    reply.Clear();
    std::vector<Mail>& mails = Mailbox(account).Mails();
    for (const int64_t receivedMs : request.uuid()) {
        const auto found = std::ranges::find(mails, receivedMs, &Mail::receivedMs);
        // Unknown mails are passed over. When several are asked for, so are those whose item can't
        // be taken in bulk; they stay in the mailbox and can be received one at a time.
        if (found == mails.end() || (request.uuid_size() > 1 && !ItemKinds::IsMailedInBulk(found->itemId))) continue;
        // Copied because the erase ends the life of the found element. It is erased before
        // Deliver, which may send a new mail to this same mailbox and so could invalidate `found`.
        const Mail mail = *found;
        mails.erase(found);
        Deliver(account, mail, reply);
    }
    // Skipped mails alone don't fail the request, but it is refused when not one was delivered.
    Require(!reply.uuid().empty());
    reply.set_timems(account.realm.now);
    reply.set_useunlimiteditem(UnlimitedItems(account).Text());
}
const Handler kMailRewardReceive(Receive);

void Redeem(const Account& account, const OneMessage::Coupon& request, OneMessage::Coupon&) {
    const Coupon* coupon = std::ranges::find(kCoupons, request.code(), &Coupon::code);
    std::vector<std::string>& redeemed = Stored<RedeemedCoupons>(account).codes;
    // An unknown code leaves the pointer at the end of the array, so this test must come before
    // the coupon is read.
    Require(coupon != std::end(kCoupons), OneMessage::RESULT_COUPON_CODE_INVALID);
    Require(std::ranges::count(redeemed, request.code()) == 0, OneMessage::RESULT_ALREADY_PROCESSED);

    // The code is noted as used and the goods go to the mailbox; Receive hands them over later.
    redeemed.push_back(request.code());
    Mailbox(account).Send(Mail::kCoupon, coupon->itemId, coupon->count);
}
const Handler kCoupon(Redeem);

}  // namespace
}  // namespace servers
