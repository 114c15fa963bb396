#pragma once

#include <cstdint>

#include "protocol/Protocol.h"

// The recharge of play points. A stored record holds a count and the time from which recharging is counted; the
// current count is always derived from it. Client and servers share this arithmetic.
class PlayPoints {
public:
    static constexpr int kCap = 8;
    static constexpr int64_t kRedChargingMs = 1'800'000;
    static constexpr int kNotCharging = -1;

    struct Charge {
        int realPoint = 0;
        int remainTimeMS = kNotCharging;  // until the next point
    };

    // `acceleration` is the fraction by which abilities shorten the charging time.
    static Charge Recharge(const OneMessage::PlayPoint& stored, int64_t nowMs, float acceleration,
                           int64_t chargingTime = kRedChargingMs);

    // Spending from a full count restarts the recharge. Otherwise the stored count may well go below zero, since the
    // points recharged so far are not part of it.
    static void Spend(OneMessage::PlayPoint& stored, int amount, int64_t nowMs, float acceleration);

    // A gift (or, negative, a price) on top of what has recharged so far. The points recharged by now become part of
    // the stored count first, so that the cap of the recharge never swallows a gift: 8 recharged points and a gift
    // of 3 make 11.
    static void Add(OneMessage::PlayPoint& stored, int amount, int64_t nowMs, float acceleration);
};
