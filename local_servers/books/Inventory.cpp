/*
 * Sends each item id to the book that keeps it: yarns, furniture, play points, passes and
 * unlimited items have their own, and the rest are plain counts in the stored stock. Give and Pay
 * also report to the missions, and return the change in the form that replies carry. Reward boxes
 * are opened on the spot, and their contents go through Give again.
 */
#include "local_servers/books/Inventory.h"

#include "data/ItemKinds.h"
#include "foundation/Lookup.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Mailbox.h"
#include "local_servers/books/Missions.h"
#include "local_servers/books/RedPoints.h"
#include "local_servers/books/RewardBoxes.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr int kStartingVorava = 3000;
constexpr int kStartingBeads = 100;

struct Stock {
    // These defaults are the balance of an account that has no stock stored yet.
    std::map<int, int64_t> counts{{ItemID::Vorava, kStartingVorava}, {ItemID::Beads, kStartingBeads}};
    RECORD("Stock", counts)
};

// The two kinds of draw ticket share a code, and items without a code of their own get the general
// one.
ResultCode ShortageOf(int id) {
    switch (id) {
        case ItemID::Vorava: return OneMessage::RESULT_MISMATCH_GOLD;
        case ItemID::Beads: return OneMessage::RESULT_MISMATCH_CASH;
        case ItemID::RedFuzzet: return OneMessage::RESULT_MISMATCH_POINT;
        case ItemID::YarnPick:
        case ItemID::YarnPick_Free: return OneMessage::RESULT_MISMATCH_YARNDRAWTICKET;
        default: return OneMessage::RESULT_MISMATCH;
    }
}

// The two currencies have fields of their own in the record; every other count is listed as an
// item.
void FillAccount(const Account& account, OneMessage::AccountCheck& record) {
    for (const auto& [id, count] : Stored<Stock>(account).counts) {
        if (id == ItemID::Vorava) {
            record.set_gold(count);
        } else if (id == ItemID::Beads) {
            record.set_cash(count);
        } else {
            OneMessage::ItemInfo& item = *record.add_iteminfo();
            item.set_id(id);
            item.set_number(static_cast<int>(count));
        }
    }
}
const Fills<OneMessage::AccountCheck> kAccount(FillAccount);

}  // namespace

Inventory::Inventory(const Account& account) : account(account), counts(Stored<Stock>(account).counts) {}

int64_t Inventory::Count(int id) const {
    return id == ItemID::RedFuzzet ? RedPoints(account).Count() : ValueOr(counts, id);
}

void Inventory::SetCount(int id, int count) const {
    // Red play points are never kept in the stock, because their count depends on the recharge.
    if (id == ItemID::RedFuzzet) return RedPoints(account).Reset(count);
    counts[id] = count;
}

// The order of the cases matters where an id could fit several, and whatever fits none is added to
// the stock as a plain count.
Goods Inventory::Give(int id, int count) const {
    Require(id > ItemID::Dummy && count >= 0);
    Goods goods{MakeItem(id, count)};

    if (ItemKinds::IsContainer(id)) {
        // Replaces the plain item with one that lists the contents.
        goods.item = OpenRewardBoxes(id, count);
    } else if (ItemKinds::IsYarn(id)) {
        Yarns(account).Add(id, count);
    } else if (ItemKinds::IsFurniture(id)) {
        for (int i = 0; i < count; ++i) goods.furniture.push_back(Furniture(account).AddPiece(id));
    } else if (Furniture::IsBox(id)) {
        const Furniture furniture(account);
        while (std::ssize(goods.boxes) < count && furniture.HasRoomForBox())
            goods.boxes.push_back(furniture.AddBox(id));
        // With 27 of 28 boxes held, a gift of three adds one and mails the other two, each as a
        // mail of its own.
        for (auto i = std::ssize(goods.boxes); i < count; ++i) Mailbox(account).Send(Mail::kNoRoom, id, 1);
    } else if (UnlimitedItems::IsGrant(id)) {
        UnlimitedItems(account).Extend(id, count * Define::minToMs);
    } else if (id == ItemID::RedFuzzet) {
        RedPoints(account).Add(count);
    } else if (id == ItemID::BattlePass) {
        // A pass is owned or not, so the count plays no part.
        SeasonPass(account).Info().set_ownedpass(true);
    } else {
        counts[id] += count;
    }
    // Clients report their medals themselves.
    if (id != ItemID::Medal) Missions(account).Count(AchievementType::OBTAIN, id, count);
    return goods;
}

ItemContent Inventory::Pay(int id, int count) const {
    Require(count >= 0);
    // Checked before anything is taken, so a refused payment leaves the stock and the missions as
    // they were.
    Require(Count(id) >= count, ShortageOf(id));
    if (id == ItemID::RedFuzzet) {
        // The test for zero on the other branch keeps a free purchase from creating an empty entry
        // in the stock.
        RedPoints(account).Add(-count);
    } else if (count > 0) {
        counts[id] -= count;
    }
    Missions(account).Count(AchievementType::CONSUME, id, count);
    return MakeItem(id, -count);
}

ItemContent Inventory::OpenRewardBoxes(int id, int count) const {
    // Draws are gathered by item id first, so each item is given once and appears once in the
    // reply, however many boxes it came from.
    std::map<int, int> contents;
    for (int i = 0; i < count; ++i) DrawRewardBox(account.realm, id, contents);

    ItemContent box = MakeItem(id, count);
    // Give may come back here for a box within a box, so no box may lead to itself through its
    // contents.
    for (const auto& [itemId, number] : contents) *box.add_item() = Give(itemId, number).item;
    return box;
}

}  // namespace servers
