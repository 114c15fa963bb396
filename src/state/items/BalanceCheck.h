#pragma once

#include <concepts>
#include <functional>

#include "data/ItemID.h"

// Whether the player can pay, asked before a purchase or a stage start, and what is offered when not.
class BalanceCheck {
public:
    enum class CheckPointType { Possible, CashBuy, MoveShop };

    // For currencies and play points.
    static bool CheckHavePoint(int id, int needCount, bool showToast);
    // Also for roulette tickets. A shortage offers the way to the shop; `result` is not called when the player stays.
    static void CheckHavePoint(int id, int needCount, std::function<void(CheckPointType)> result);
    // Keeps a lambda without captures from being taken for the flag.
    template <std::invocable<CheckPointType> Callback>
    static void CheckHavePoint(int id, int needCount, Callback result) {
        CheckHavePoint(id, needCount, std::function<void(CheckPointType)>(std::move(result)));
    }

    // A shortage offers an ad for a red play point, while today's ads last. One of the callbacks is called.
    static void CheckHavePoint_AfterAD(int id, int needCount, std::function<void()> onOk,
                                       std::function<void()> onFailed = {});
};
