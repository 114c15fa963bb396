/*
 * Packs stage results into the account's byte strings, compares the exact bytes, then unpacks them
 * and expects the same results back. Each world has its own string and its own number of bits per
 * stage.
 */
#include <gmock/gmock.h>

#include "data/PackedStages.h"

namespace {

TEST(PackedStagesTest, EachWorldHasItsOwnLayoutBothWays) {
    const std::vector<StageInfo> results{
        {0, false, true, 3},  {1, false, true, 2},     {7000, true, true},
        {7001, true, false},  {20000, false, true},    {20007, false, true},
        {20008, false, true}, {10003, false, true, 1}, {30000, false, true, 2},
    };
    OneMessage::AccountCheck account;
    PackedStages::Pack({1, false, true, 1}, account);  // is written over
    for (const StageInfo& result : results) PackedStages::Pack(result, account);

    // Four bits a stage, the lower half first: the flag plus twice the stars. Three stars give 1 +
    // 6 = 7 and two give 1 + 4 = 5, hence 0x57.
    EXPECT_EQ(account.stageinfo(), "\x57");
    EXPECT_EQ(account.exstageinfo(), "\x07");
    EXPECT_EQ(account.linestageinfo(), "\x81\x01");
    // The length is given because the leading zero byte would otherwise end the text.
    EXPECT_EQ(account.itemstageinfo(), std::string("\0\x30", 2));
    EXPECT_EQ(account.grandprixinfo(), "\x05");

    account.set_stageinfo("\x5f");  // the fourth bit means nothing
    auto unpacked = PackedStages::Unpack(account);
    // Unpacking yields every stage the bytes have room for, so untouched ones are erased before
    // comparing.
    EXPECT_EQ(unpacked.size(), 2U + 4 + 16 + 4 + 2);
    std::erase_if(unpacked, [](const StageInfo& result) { return result == StageInfo{result.stageId}; });
    EXPECT_THAT(unpacked, testing::UnorderedElementsAreArray(results));
}

}  // namespace
