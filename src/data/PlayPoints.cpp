/*
 * Derives the current count of points from a stored count and its time stamp, and rewrites that
 * pair when points are spent or added. Spend and Add both ask Recharge for the present state
 * before they touch the record.
 */
#include "data/PlayPoints.h"

namespace {

// The time that one point takes. An acceleration of 0.25 turns 1,800,000 ms into 1,350,000.
int64_t Period(int64_t chargingTime, float acceleration) {
    return chargingTime - static_cast<int64_t>(static_cast<float>(chargingTime) * acceleration);
}

}  // namespace

PlayPoints::Charge PlayPoints::Recharge(const OneMessage::PlayPoint& stored, int64_t nowMs, float acceleration,
                                        int64_t chargingTime) {
    if (stored.point() >= kCap) return {.realPoint = stored.point()};

    const int64_t elapsed = nowMs - stored.pointtimems();
    const int64_t period = Period(chargingTime, acceleration);
    // An acceleration of 1 makes the period zero, which must not become a divisor.
    const int64_t gained = period == 0 ? 0 : elapsed / period;
    if (stored.point() + gained >= kCap) return {.realPoint = kCap};
    // With a period of 1,800,000 and 4,000,000 ms elapsed, 2 points are gained and 1,400,000 ms
    // remain.
    return {.realPoint = static_cast<int>(stored.point() + gained),
            .remainTimeMS = static_cast<int>(period + gained * period - elapsed)};
}

// With 2 points stored and 3 recharged, spending 4 stores -2, from which Recharge still derives 1.
void PlayPoints::Spend(OneMessage::PlayPoint& stored, int amount, int64_t nowMs, float acceleration) {
    if (Recharge(stored, nowMs, acceleration).realPoint == kCap) {
        stored.set_point(kCap);
        stored.set_pointtimems(nowMs);
    }
    stored.set_point(stored.point() - amount);
}

void PlayPoints::Add(OneMessage::PlayPoint& stored, int amount, int64_t nowMs, float acceleration) {
    const int recharged = Recharge(stored, nowMs, acceleration).realPoint;
    if (recharged >= kCap) {
        // Nothing recharges at the cap, so whatever takes the count below it starts the recharge from now.
        stored.set_pointtimems(nowMs);
    } else {
        // The time already run towards the next point is kept.
        const int64_t gained = recharged - stored.point();
        stored.set_pointtimems(stored.pointtimems() + gained * Period(kRedChargingMs, acceleration));
    }
    stored.set_point(recharged + amount);
}
