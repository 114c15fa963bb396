/*
 * Pins the exact numbers drawn for given keys, and how many steps a draw from a range takes.
 */
#include <gmock/gmock.h>

#include "foundation/Well512.h"

namespace {

using testing::ElementsAre;

std::vector<uint32_t> FirstValues(int key) {
    Well512::SetKey(key);
    return {Well512::Next(), Well512::Next(), Well512::Next(), Well512::Next()};
}

TEST(Well512, GivesTheSequencesThatOtherClientsDraw) {
    EXPECT_THAT(FirstValues(0), ElementsAre(0xCF06EA37, 0x76EABD5A, 0x38655705, 0x43FB64E1));
    EXPECT_THAT(FirstValues(15), ElementsAre(0xD062653D, 0x41699F7B, 0x37ECD36E, 0xAEFEED71));
    // Keys beyond 0 and 15 act like the nearest end.
    EXPECT_EQ(FirstValues(-3), FirstValues(0));
    EXPECT_EQ(FirstValues(40), FirstValues(15));
}

TEST(Well512, ARangeTakesOneStepEvenWhenEmpty) {
    Well512::SetKey(0);
    for (const int expected : {7, 6, 9, 3, 6}) EXPECT_EQ(Well512::Next(0, 10), expected);

    Well512::SetKey(0);
    EXPECT_EQ(Well512::Next(5, 5), 5);
    // The second draw, 6 above, gives -10 + 6; without the empty range's step it would be -3.
    EXPECT_EQ(Well512::Next(-10, 0), -4);
}

}  // namespace
