/*
 * Decides which canvases a player-made stage may have, what its size multiplies the reward by, and
 * how its picture is read and packed. Decode is the gate for incoming bytes, and Compress builds
 * the deflated form from a picture already in memory.
 */
#include "data/UserStageRules.h"

#include "foundation/DataCompresser.h"
#include "foundation/records/RecordType.h"

bool UserStageRules::IsCanvasSize(int width, int height) {
    return width == height && std::ranges::count(canvasSizes, width) > 0;
}

int UserStageRules::RewardMultiplier(int size) {
    // The place in the ascending list is the factor: 16 gives 1, 24 gives 3 and 42 gives 5. An
    // unlisted size gives 1 too.
    const auto* found = std::ranges::find(canvasSizes, size);
    return found == canvasSizes.end() ? 1 : 1 + static_cast<int>(found - canvasSizes.begin());
}

std::optional<FrameData> UserStageRules::Decode(ByteView picture) {
    try {
        FrameData decoded(picture);
        decoded.ToColorGrid();  // throws for a cell outside the grid
        const auto isDrawable = [](const LineData& line) { return line.linePoints.size() > 1; };
        // The count is tested apart because all_of is true for an empty list.
        if (decoded.AllLineCount() == 0 || !std::ranges::all_of(decoded.lineDatas, isDrawable)) return std::nullopt;
        return decoded;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

Bytes UserStageRules::Compress(const FrameData& picture) {
    Bytes stream;
    picture.WriteStream(stream);
    return DataCompresser::ByteCompression(DataCompresser::CompressionType::Deflate, stream, stream.size());
}
