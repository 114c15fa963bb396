/*
 * Keeps the red points as a count and a time, from which the current number is worked out whenever
 * it is asked for. Each calculation takes the realm's time and the recharge speed that the
 * player's yarns give at that moment. A stage start checks for a point, spends it and then counts
 * it for the missions.
 */
#include "local_servers/books/RedPoints.h"

#include "data/BuffEffect.h"
#include "data/PlayPoints.h"
#include "local_servers/books/Missions.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

/// A client's idea of the time may run a little ahead, and show a point that is not quite there.
constexpr int64_t kClockToleranceMs = 2000;

struct Points {
    PlayPoint red;
    RECORD("Points", red)
};

float Acceleration(const Account& account) {
    BuffEffect buffs;
    buffs.UpdateAbilityBuff(Yarns(account).ActiveAbilities());
    return buffs.RedWoolAddSpeed;
}

void FillAccount(const Account& account, OneMessage::AccountCheck& record) {
    *record.add_playpoint() = RedPoints(account).Record();
    // Nothing spends these, but clients find the red one by its place among the three.
    for (const int id : {ItemID::YelFuzzet, ItemID::BluFuzzet}) {
        PlayPoint& point = *record.add_playpoint();
        point.set_id(id);
        point.set_point(PlayPoints::kCap);
    }
}
const Fills<OneMessage::AccountCheck> kAccount(FillAccount);

}  // namespace

RedPoints::RedPoints(const Account& account) : account(account), stored(Stored<Points>(account).red) {
    // An id of None marks a record that was never set up, so a new player starts with a full
    // count.
    if (stored.id() == ItemID::None) Reset(PlayPoints::kCap);
}

int RedPoints::Count() const {
    return PlayPoints::Recharge(stored, account.realm.now, Acceleration(account)).realPoint;
}

void RedPoints::Add(int count) const {
    PlayPoints::Add(stored, count, account.realm.now, Acceleration(account));
}

void RedPoints::Reset(int count) const {
    stored.set_id(ItemID::RedFuzzet);
    stored.set_point(count);
    stored.set_pointtimems(account.realm.now);
}

void RedPoints::SpendOnStart() const {
    // Returning here also skips the mission count, since nothing is consumed.
    if (UnlimitedItems(account).IsRunning(ItemID::RedFuzzet)) return;
    const float acceleration = Acceleration(account);
    // Only this check looks ahead: a point due in 1.5 seconds is accepted, one due in 3 seconds
    // isn't. The spending below uses the real time.
    Require(PlayPoints::Recharge(stored, account.realm.now + kClockToleranceMs, acceleration).realPoint > 0,
            OneMessage::RESULT_MISMATCH_POINT);
    PlayPoints::Spend(stored, 1, account.realm.now, acceleration);
    Missions(account).Count(AchievementType::CONSUME, ItemID::RedFuzzet);
}

}  // namespace servers
