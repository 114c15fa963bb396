/*
 * Opens the reward popup with lists and boxes and compares the counts it shows with the items
 * given. The popup is one shared object that is opened again and again, so the tests also check
 * that nothing of an earlier opening is left.
 */
#include "engine/widgets/Label.h"
#include "meta/reward/Pop_Reward.h"
#include "state/UserInfo.h"
#include "tests/support/ClientTest.h"
#include "ui/UIMgr.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Pop_RewardTest : public ClientTest {
protected:
    Pop_RewardTest() { Play("lobby"); }

    static Pop_Reward& Popup() { return *UIMgr::Instance->reward.Get(); }
    // Labels that are not active are passed over, so that cells left from an earlier list do not
    // count.
    static std::vector<std::string> ShownCounts() {
        std::vector<std::string> counts;
        for (const Label* label : Popup().node->Find("itemGridRect")->GetAllInChildren<Label>()) {
            if (label->node->ActiveInHierarchy()) counts.push_back(label->Text());
        }
        return counts;
    }
    static ItemContent BoxOf(int id, std::initializer_list<ItemContent> contents) {
        ItemContent box = MakeItem(id, 1);
        for (const ItemContent& item : contents) *box.add_item() = item;
        return box;
    }

    int closed = 0;
};

TEST_F(Pop_RewardTest, AListIsMergedAndGrantedOnlyWhenAsked) {
    // Beads 5 and 7 become one "x12", and the two single items together give just one count, "x3".
    const std::vector items{MakeItem(ItemID::Beads, 5), MakeItem(ItemID::AdClear, 1),
                            MakeItem(ItemID::FurnitureBoxCount, 1), MakeItem(ItemID::Beads, 7)};
    const int64_t before = UserInfo::Beads();
    Popup().Open(items, true, false, [&] { ++closed; });
    Play("run 1");
    EXPECT_THAT(ShownCounts(), ElementsAre("x12", "x3"));
    EXPECT_EQ(UserInfo::Beads(), before);

    // With the third argument true the beads are granted, and with false above they were not. This
    // opening replaces one that is still on screen, yet both closing callbacks have run by the
    // end, hence 2.
    Popup().Open(items[0], true, true, [&] { ++closed; });
    Play("run 1");
    EXPECT_THAT(ShownCounts(), ElementsAre("x5"));
    EXPECT_EQ(UserInfo::Beads(), before + 5);
    Play("tap btn_Bg\ngone Pop_Reward");
    EXPECT_EQ(closed, 2);
}

TEST_F(Pop_RewardTest, ABoxOpensByTapsAndTellsOfItsUnlimitedItem) {
    constexpr int kUnlimitedPoints = 25004;
    Popup().Open(BoxOf(40013, {MakeItem(ItemID::Vorava, 100), MakeItem(kUnlimitedPoints, 30)}), false, false);
    Play("repeat 3 tap btn_Bg\nrun 4");  // too early
    EXPECT_THAT(ShownCounts(), IsEmpty());

    Play("repeat 3 tap btn_Bg\nrun 1");  // rattles it, opens it, and is too early again
    EXPECT_THAT(ShownCounts(), ElementsAre("x100", "x30"));
    Play("tap btn_Bg\ngone Pop_Reward\nsee SystemUI Unlimited items are waiting in your mailbox.");
}

TEST_F(Pop_RewardTest, ABoxThatIsClosedWhileItRattlesLeavesNothingBehind) {
    // The back key closes the popup between the rattle and the opening. The next reward then runs
    // for 3, long enough for a leftover opening step to show itself.
    Popup().Open(BoxOf(ItemID::BoxBronz, {MakeItem(ItemID::Vorava, 100)}), false, false);
    Play("run 1.5\ntap btn_Bg\nback\ngone Pop_Reward");
    Popup().Open(MakeItem(ItemID::Beads, 1), false, false);
    Play("run 3\ngone rewardBox");
    EXPECT_THAT(ShownCounts(), ElementsAre("x1"));
}

}  // namespace
