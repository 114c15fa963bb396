/*
 * Plays stages against the local servers and checks what starts, items, clears and unlocks cost
 * and what they bring. Replies are compared with the account's books, read through Count or
 * through a new sign-in, so a reply that promises something the books do not hold is noticed. Set
 * writes stock straight into the books to give a test known amounts. Paying, resuming and expiry
 * depend on what was started before, so the order of requests within a test matters.
 */
#include "data/PackedStages.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/stages/Progress.h"
#include "tests/support/ServersTest.h"

namespace servers {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ServersStages : public ServersTest {
protected:
    ServersStages() { client->SignIn(); }

    void Set(int id, int count) {
        Arrange([&](const Account& account) { Inventory(account).SetCount(id, count); });
    }
    ResultCode Start(const std::string& fields) { return client->Ask(OneMessage::STAGESTART, fields).result(); }
    // A refused clear fails the test here, so callers can go straight to the rewards.
    OneMessage::StageClear Clear(const std::string& fields) {
        const OneMessage reply = client->Ask(OneMessage::STAGECLEAR, fields);
        EXPECT_EQ(reply.result(), OneMessage::RESULT_SUCCESS);
        return reply.stageclear();
    }
    // The doubled braces come out as single ones: Use(0, 30003, 1) sends "processType: 0 useItem {
    // id: 30003 number: 1 }".
    OneMessage Use(int payment, int id, int count) {
        return client->Ask(OneMessage::STAGEITEMUSE,
                           fmt::format("processType: {} useItem {{ id: {} number: {} }}", payment, id, count));
    }
};

TEST_F(ServersStages, AStartCostsAPointButOneResumeDoesNot) {
    Set(ItemID::RedFuzzet, 2);
    Start("stageId: 20000");
    client->SignIn();
    EXPECT_THAT(client->account2.lastplayedstageid(), ElementsAre(-1, 20000));
    // The stage left open is resumed without charge, so one of the two points remains. The third
    // start is a new one and takes it, which leaves none for stage 0.
    Start("stageId: 20000");
    EXPECT_EQ(Count(ItemID::RedFuzzet), 1);
    Start("stageId: 20000");
    EXPECT_EQ(Start("stageId: 0"), OneMessage::RESULT_MISMATCH_POINT);

    nowMs += 30 * Define::minToMs;
    // The clock has recharged the counter, so this refusal is about the stage id and not about
    // missing points.
    EXPECT_EQ(Start("stageId: 6999"), OneMessage::RESULT_ERROR_INVALID);
    EXPECT_EQ(Start("stageId: 0"), OneMessage::RESULT_SUCCESS);
    // Resetting forgets the open stage, and -1 again stands in both places after the next sign-in.
    client->Ask(OneMessage::PLAYEDSTAGERESET, "stageId: -1");
    client->SignIn();
    EXPECT_THAT(client->account2.lastplayedstageid(), ElementsAre(-1, -1));
}

TEST_F(ServersStages, UnlimitedItemsAreFreeForAStageBegunInTime) {
    Arrange([](const Account& account) {
        // Ten of each is ten minutes of unlimited use, as the end times below show: 25004 covers
        // 20004, and 35001 covers 30001.
        for (const int id : {25004, 35001}) Inventory(account).Give(id, 10);
    });
    client->SignIn();
    EXPECT_THAT(client->refresh.useunlimiteditem(),
                testing::MatchesRegex(fmt::format("20004,{0}/20005,[0-9]+/30001,{0}", nowMs + 10 * Define::minToMs)));
    EXPECT_EQ(Start("unlimitedItemId: 30001"), OneMessage::RESULT_SUCCESS);
    // The start was free as well: the counter is still at its full 8.
    EXPECT_EQ(Count(ItemID::RedFuzzet), 8);

    // One minute past the end, the stage begun in time may still use the item, but a new start can
    // no longer claim it.
    nowMs += 11 * Define::minToMs;
    EXPECT_EQ(Use(0, 30001, 1).result(), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(Start("unlimitedItemId: 30001"), OneMessage::RESULT_EXPIRED_UNLIMITED_ITEM);
    Start("");
    // This stage was begun without the unlimited item and there is none in stock, so the use
    // fails.
    EXPECT_EQ(Use(0, 30001, 1).result(), OneMessage::RESULT_MISMATCH);
}

TEST_F(ServersStages, TheBestResultIsKeptAndRankedAmongFriends) {
    // The better result comes first, so keeping the latest one instead of the best would show: the
    // score must stay 4000. For the play times the lowest wins, 7000, which is neither the first
    // nor the last.
    Clear("stageId: 1 medal: 3 score: 4000");
    Clear("stageId: 1 medal: 1 score: 3000");
    for (const int playTime : {9000, 7000, 8000}) Clear(fmt::format("stageId: 20000 playTime: {}", playTime));

    const auto rows = [&](const char* fields) {
        return client->Ask(OneMessage::STAGEFRIENDDATA, fields).stagefrienddata().frienddata();
    };
    const std::string uuid = client->account.uuid();
    // No item stage is cleared: -1, which the reader skips, where 9999 would have moved the player to stage 9999.
    EXPECT_THAT(rows("stageId: 1"), Contains(fmt::format("{},4000,{},1/-1/20000", uuid, nowMs)));
    EXPECT_THAT(rows("stageId: 20000"), Contains(HasSubstr(uuid + ",7000,")));
    // The player's own row is one of the four.
    EXPECT_EQ(rows("stageId: 1").size(), 4);

    Restart();
    client->SignIn();
    // The three medals survive the later clear with one medal, and the restart as well.
    EXPECT_THAT(PackedStages::Unpack(client->account), Contains(StageInfo{1, false, true, 3}));
}

TEST_F(ServersStages, WhatClearsListIsWhatTheBooksGain) {
    std::map<int, int64_t> expected{{ItemID::Vorava, client->account.gold()}, {ItemID::Beads, client->account.cash()}};
    // An item that contains others is only a wrapper: its contents are counted and the wrapper
    // itself is not. The function calls itself for them, which is why it is a std::function with a
    // name.
    const std::function<void(const ItemContent&)> apply = [&](const ItemContent& item) {
        // Ids not seen before start at 0; only Vorava and Beads begin with what the account
        // already had.
        if (item.item().empty()) expected[item.id()] += item.number();
        std::ranges::for_each(item.item(), apply);
    };
    int64_t exp = 0;
    int boxes = 0;
    for (int stage = 20000; stage < 20020; ++stage) {
        const OneMessage::StageClear reply = Clear(fmt::format("stageId: {} playTime: 1", stage));
        std::ranges::for_each(reply.item(), apply);
        std::ranges::for_each(reply.addreward().itemcontent(), apply);
        exp += reply.getexp();
        boxes += reply.has_furniturebox();
        // Of the twenty stages, 20000 to 20019, only the last brings the additional reward.
        EXPECT_EQ(reply.has_addreward(), stage == 20019);
        EXPECT_EQ(reply.timems(), nowMs);
    }
    const auto doubled = client->Ask(OneMessage::STAGECLEARADREWARD).stageclearadreward();
    apply(doubled.item());
    // The doubled reward is paid once for a clear; asking again brings nothing, so it was added to
    // the expected amounts only once.
    EXPECT_EQ(client->Ask(OneMessage::STAGECLEARADREWARD).result(), OneMessage::RESULT_RECEIVED_REWARD);

    for (const auto& [id, count] : expected) EXPECT_EQ(Count(id), count) << id;
    client->SignIn();
    EXPECT_EQ(client->account.seasonpassinfo().exp(), exp + doubled.getexp());
    EXPECT_EQ(boxes, 4);
    EXPECT_EQ(client->extend.furniturebox_size(), 4);
    // Clearing the same stage again does not repeat the additional reward.
    EXPECT_FALSE(Clear("stageId: 20019 playTime: 1").has_addreward());
}

TEST_F(ServersStages, ItemsComeFromTheStockOrFromARefill) {
    Set(ItemID::Beads, 11);
    Set(30003, 1);
    EXPECT_THAT(Use(0, 30003, 1).stageitemuse().updateitem(), ElementsAre(IsItem(30003, -1)));
    EXPECT_EQ(Use(0, 30003, 1).result(), OneMessage::RESULT_MISMATCH);
    // A negative number is turned down as invalid, before it could count as a use.
    EXPECT_EQ(Use(0, 30003, -5).result(), OneMessage::RESULT_ERROR_INVALID);
    // The refill costs 6 of the 11 Beads and brings 15, of which 4 are used at once. The 5 Beads
    // left are too few for the refill after it.
    EXPECT_THAT(Use(1, 30051, 4).stageitemuse().updateitem(),
                ElementsAre(IsItem(20002, -6), IsItem(30051, 15), IsItem(30051, -4)));
    EXPECT_EQ(Use(1, 30002, 1).result(), OneMessage::RESULT_MISMATCH_CASH);
    // Payment 2 takes no currency: the item is granted and used up in the same reply.
    EXPECT_THAT(Use(2, 30002, 1).stageitemuse().updateitem(), ElementsAre(IsItem(30002, 1), IsItem(30002, -1)));
}

TEST_F(ServersStages, APurchaseThatCannotBePaidLeavesNoTrace) {
    const auto unlock = [&](int chapter) {
        return client->Ask(OneMessage::UNLOCKCHAPTER, fmt::format("chapId: {}", chapter));
    };
    Set(ItemID::Vorava, 0);
    EXPECT_EQ(client->Ask(OneMessage::EXSTAGEBUY, "stageId: 7001").result(), OneMessage::RESULT_MISMATCH_GOLD);
    // The failed purchase must not have opened the stage, so clearing it is refused.
    EXPECT_EQ(client->Ask(OneMessage::STAGECLEAR, "stageId: 7001").result(), OneMessage::RESULT_ERROR_REQUIREMENT);
    // Chapters open in order, and this is checked before the price: chapter 2 first lacks chapter
    // 1, and only once that is open does it lack the money. Chapter 1 opens with no Vorava at all.
    EXPECT_EQ(unlock(2).result(), OneMessage::RESULT_ERROR_REQUIREMENT);
    EXPECT_EQ(unlock(1).result(), OneMessage::RESULT_SUCCESS);
    EXPECT_EQ(unlock(2).result(), OneMessage::RESULT_MISMATCH_GOLD);

    // Exactly the price is enough, and the two failed attempts have charged nothing in advance.
    Set(ItemID::Vorava, 3000);
    EXPECT_THAT(unlock(2).unlockchapter().useitem(), ElementsAre(IsItem(20001, -3000)));
    Set(ItemID::Beads, 1000);
    const ItemContent price = client->Ask(OneMessage::EXSTAGEBUY, "stageId: 7001 isCash: true").exstagebuy().item();
    EXPECT_LT(price.number(), 0);
    // The price is listed as a negative change, so it is added: at -50 the books would hold 950.
    EXPECT_EQ(Count(ItemID::Beads), 1000 + price.number());
    // Once paid for, the stage that was refused above can be cleared.
    Clear("stageId: 7001");
}

}  // namespace
}  // namespace servers
