// The daily check-in: a reward a day through a pattern of twenty, and mail on the tenth and twentieth.
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Mailbox.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr int kFirstBonusDay = 10;
constexpr int kSecondBonusDay = 20;

struct CheckIns {
    OneMessage::Attendance attendance;
    RECORD("CheckIns", attendance)
};

void FillAccount(const Account& account, OneMessage::AccountCheck2& record) {
    *record.mutable_attendance() = Stored<CheckIns>(account).attendance;
}
const Fills<OneMessage::AccountCheck2> kAccount(FillAccount);

// Takes the count after today's check-in, so the days run from 1. The tenth yields a single bonus,
// the twentieth a list, and other days nothing.
std::vector<KeyToIntegerValue> BonusOf(const AttendData& pattern, int dayCount) {
    if (dayCount == kFirstBonusDay) return {pattern.CAReward_10};
    if (dayCount == kSecondBonusDay) return pattern.CARewards_20;
    return {};
}

void CheckIn(const Account& account, const OneMessage::AttendanceCheck&, OneMessage::AttendanceCheck& reply) {
    const std::vector<AttendData>& patterns = account.realm.tables.attendPatternData.patternDatas;
    // A reference into the stored record, so the setters below change what is kept.
    OneMessage::Attendance& attendance = Stored<CheckIns>(account).attendance;
    Require(!patterns.empty(), OneMessage::RESULT_ERROR_FUNCTION);
    // A clock put back finds the day counted already, until it has passed the last day that was.
    Require(attendance.lastcheckday() < account.realm.today, OneMessage::RESULT_ALREADY_PROCESSED);

    // A finished pattern is left at the next check-in, not on its last day. With 20 rewards, a
    // count of 20 moves on to the next pattern at count 0, and the last pattern is followed by the
    // first. Without this step the lookup of the reward below would be out of range.
    if (attendance.checkcount() >= std::ssize(patterns.at(attendance.pattenidx()).attendReward)) {
        attendance.set_pattenidx((attendance.pattenidx() + 1) % static_cast<int>(patterns.size()));
        attendance.set_checkcount(0);
    }
    const AttendData& pattern = patterns.at(attendance.pattenidx());
    const auto [id, count] = pattern.attendReward.at(attendance.checkcount());
    reply.set_pattenidx(attendance.pattenidx());
    // The index counts from 0 and is read before the count goes up: on the tenth check-in it is 9,
    // while the bonus test below sees 10.
    reply.set_rewardidx(attendance.checkcount());
    attendance.set_checkcount(attendance.checkcount() + 1);
    attendance.set_lastcheckday(account.realm.today);

    const Goods goods = Inventory(account).Give(id, count);
    *reply.mutable_reward() = goods.item;
    reply.mutable_furniturebox()->Assign(goods.boxes.begin(), goods.boxes.end());
    reply.set_useunlimiteditem(UnlimitedItems(account).Text());
    for (const KeyToIntegerValue& bonus : BonusOf(pattern, attendance.checkcount())) {
        // Each bonus goes out as a mail of its own. The reply names the day only when there is at
        // least one, as the loop is skipped for an empty list.
        Mailbox(account).Send(Mail::kAttendance, bonus.key, bonus.value);
        reply.set_sendaccruedreward(attendance.checkcount());
    }
}
const Handler kAttendanceCheck(CheckIn);

}  // namespace
}  // namespace servers
