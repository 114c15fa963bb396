/*
 * Checks what a yarn derives from its experience and favorability, and how yarns and collections
 * act on each other in UserInfo. The first tests build a UserYarnData directly and need just the
 * fixture's tables; the last logs in, because a collection appears when the grant of its last yarn
 * goes through UserInfo.
 */
#include "tests/state/PlayerTest.h"

namespace {

using PlayerYarnsTest = PlayerTest;

TEST_F(PlayerYarnsTest, TheLevelFollowsFromTheExperience) {
    struct Case {
        int64_t total;
        int level;
        int64_t exp;
        int64_t missing;
    };
    // Level 2 starts at 650 and level 3 at 1500 in total. The missing part is counted to the top
    // level, not to the next one: 649 lacks 851. At the top both numbers are 0, however large the
    // total.
    for (const Case& expected : {Case{649, 1, 649, 851}, {650, 2, 0, 850}, {1499, 2, 849, 1}, {1600, 3, 0, 0}}) {
        SCOPED_TRACE(expected.total);
        const UserYarnData yarn(kRareYarn, 1, expected.total);
        EXPECT_EQ(yarn.level, expected.level);
        EXPECT_EQ(yarn.exp, expected.exp);
        EXPECT_EQ(yarn.GetNeedMaxExp(), expected.missing);
        EXPECT_EQ(yarn.HaveCreateAbility(), expected.level > 1);
        EXPECT_EQ(UserYarnData(kRareYarn).GetPreviewLevel(expected.total), expected.level);
    }
}

TEST_F(PlayerYarnsTest, ASlotOrLevelBeyondTheTableHasNoAbility) {
    UserYarnData yarn(kPlainYarn);
    EXPECT_EQ(yarn.GetNextAbilityData(0)->id, 2);
    EXPECT_EQ(yarn.GetAbilityData(1), nullptr);
    EXPECT_EQ(yarn.GetAbilityDesc(2), "");
    yarn.AddExp(2000);
    EXPECT_EQ(yarn.GetNextAbilityData(0), nullptr);
}

TEST_F(PlayerYarnsTest, FavorabilityUnlocksUpToTheRatesLimit) {
    EXPECT_EQ(UserYarnData(kRareYarn, 1, 0, 9).DialogUnLockCount(), 1);
    EXPECT_EQ(UserYarnData(kRareYarn, 1, 0, 10).DialogUnLockCount(), 2);
    const UserYarnData devoted(kPlainYarn, 1, 0, 250);
    EXPECT_EQ(devoted.FavorabilityLv(), 5);
    EXPECT_EQ(devoted.EmoticonUnLockCount(), 1);
}

TEST_F(PlayerYarnsTest, AGrantCompletesACollectionWhichFillsOneSlotOnly) {
    Login("yarn {id: 110000 number: 2 exp: 350}");
    EXPECT_FALSE(UserInfo::ContainsCollcetion(kBothYarns));
    UserInfo::AddItem(MakeItem(kRareYarn, 1));
    const auto collection = UserInfo::TryGetUserCollection(kBothYarns);
    ASSERT_TRUE(collection);

    EXPECT_FALSE(collection->CanLevelUp());
    UserInfo::TryGetUserYarn(kRareYarn)->AddExp(650);
    EXPECT_TRUE(collection->CanLevelUp());

    // Equipping the same collection again moves it. Its 20 percent then counts once, giving 0.8;
    // slots left filled would slow the gauge further.
    for (const int slot : {4, 1, 2}) UserInfo::EquipCollection(slot, kBothYarns, 0);
    EXPECT_EQ(UserInfo::collectionInfos[0].id(), kBothYarns);
    EXPECT_FLOAT_EQ(UserInfo::buffEffect.ComboGaugeSlow, 0.8f);

    // Taking both still leaves a count of 1, so the yarn itself stays owned.
    UserInfo::RemoveYarn(kPlainYarn, 2);
    EXPECT_EQ(UserInfo::TryGetUserYarn(kPlainYarn)->count, 1);
}

}  // namespace
