#pragma once
// The sizes, prices and limits of player-made stages, on which the client and the servers agree.

#include <array>
#include <optional>

#include "data/FrameData.h"

class UserStageRules {
public:
    // How publishing and the power ranking are paid for, and how a colour set is rented.
    enum class RegCost { Vorava, Ad };
    enum class PowerReg { None, Beads, Ad };
    enum class Rental { Beads = 1, Ad };

    static constexpr std::array canvasSizes{16, 20, 24, 32, 42};
    static constexpr std::array difficultys{6, 10, 15};  // the longest line of each
    static constexpr int makeVorava = 1000;
    static constexpr int powerBeads = 10;
    static constexpr int nameLimit = 15;  // in UTF-16 units
    static constexpr int kFewestLines = 5;
    static constexpr int kLargeCanvasAdId = 20012;
    static constexpr const char* kDeletedAuthor = "-1";

    static bool IsCanvasSize(int width, int height);
    static int RewardMultiplier(int size);

    // None unless the bytes are a whole picture with something to draw.
    static std::optional<FrameData> Decode(ByteView picture);
    // The form in which a picture is published.
    static Bytes Compress(const FrameData& picture);
};
