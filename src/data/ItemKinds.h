#pragma once

#include "data/Define.h"
#include "data/ItemID.h"

// What kind of thing an item id stands for.
class ItemKinds {
public:
    // A bundle or a reward box: its contents are granted, not the thing itself.
    static constexpr bool IsContainer(int id) {
        return id == ItemID::Dummy || IsRewardBox(id) || Within(id, 40011, 40014);
    }
    static constexpr bool IsRewardBox(int id) { return Within(id, ItemID::BoxBronz, ItemID::BoxSpecial); }
    static constexpr bool IsPlayPoint(int id) { return Within(id, ItemID::RedFuzzet, ItemID::BluFuzzet); }
    // What a mailbox gives up in one go: the currencies and the play points.
    static constexpr bool IsMailedInBulk(int id) { return Within(id, 20000, ItemID::YarnPick); }
    // Includes 110999, the stand-in for a missing character.
    static constexpr bool IsYarn(int id) { return Within(id, ItemID::YarnBegin, ItemID::YarnEnd); }
    static constexpr bool IsFurniture(int id) {
        return Within(id, Define::furnitureStartIdx, Define::kFurnitureEndIdx);
    }

    // A grant of unlimited use for some time, which has a thousands digit: 21004 is such a grant of 20004.
    static constexpr bool IsUnlimited(int id) {
        return id >= 5000 && id != ItemID::BattlePass && id != ItemID::AdClear && id / 1000 % 10 != 0;
    }

private:
    static constexpr bool Within(int id, int first, int last) { return id >= first && id <= last; }
};
