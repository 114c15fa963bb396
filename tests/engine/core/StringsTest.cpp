/*
 * Checks that ParseUtcTime gives milliseconds since 1970 for a complete UTC time and nothing for
 * other text.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"

TEST(Strings, ReadsATimeInUtcOnlyWhenTheWholeTextSpellsOne) {
    EXPECT_EQ(ParseUtcTime("2026-03-14T12:00:00Z"), 1773489600000);
    EXPECT_EQ(ParseUtcTime("1970-01-01T00:00:00Z"), 0);
    // A leap day is valid in 2028, while 30 February below is refused.
    EXPECT_EQ(ParseUtcTime("2028-02-29T23:59:59Z"), 1835481599000);
    for (const char* wrong : {"", "2026-03-14", "2026-03-14T12:00:00", "2026-03-14T12:00:00Z later",
                              "2026-03-14 12:00:00Z", "2026-13-14T12:00:00Z", "2026-02-30T12:00:00Z", "tomorrow"}) {
        EXPECT_EQ(ParseUtcTime(wrong), std::nullopt) << wrong;
    }
}
