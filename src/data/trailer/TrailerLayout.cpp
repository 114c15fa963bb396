/*
 * Converts between the text of a deployment and its trailers. A '|' parts the trailers and a '/'
 * the parts of one: the header, the yarn, then the pieces. Parse works down through ParseTrailer
 * to the header and the entries, and one refused part refuses the whole text, so a caller never
 * gets half a deployment. ToText writes the same form.
 */
#include "data/trailer/TrailerLayout.h"

#include <fmt/format.h>

#include "data/Define.h"
#include "foundation/TextFields.h"

namespace {

constexpr size_t kEntryFields = 4;
constexpr size_t kBackgroundField = 3;

bool IsBelow(int value, size_t end) {
    return value >= 0 && static_cast<size_t>(value) < end;
}

// The yarn's entry has the same form as a piece's.
std::optional<TrailerLayout::Piece> ParseEntry(std::string_view text) {
    const TextFields fields(text, ',');
    TrailerLayout::Piece entry{.rotate = fields[3] != "0"};
    // Fields after the fourth are ignored.
    const bool isSound = fields.size() >= kEntryFields && fields.Read(0, entry.id) && fields.Read(1, entry.code.x) &&
                         fields.Read(2, entry.code.y);
    return isSound ? std::optional(entry) : std::nullopt;
}

std::optional<TrailerLayout> ParseHeader(std::string_view text) {
    const TextFields fields(text, ',');
    TrailerLayout layout;
    int size = 0;
    if (!fields.Read(0, layout.carIndex) || !fields.Read(1, layout.colorIndex) || !fields.Read(2, size)) return {};
    // The background is optional, and a header of three fields keeps the layout's default.
    if (fields.size() > kBackgroundField && !fields.Read(kBackgroundField, layout.bgIndex)) return {};
    // The text holds the full size and the layout only what exceeds the start: if the start were
    // 4, a size of 7 would become 3.
    if (size < Define::Trailer_Start_Extend) return {};
    layout.extendCount = size - Define::Trailer_Start_Extend;

    // Colour and background are bounded by their price tables, so a longer table also widens what
    // is accepted here.
    const bool isInRange = IsBelow(layout.carIndex, Define::Trailer_MaxCount) &&
                           IsBelow(layout.colorIndex, Define::Trailer_Color_Cost_Beads.size()) &&
                           IsBelow(layout.bgIndex, Define::Trailer_Background_Cost.size()) &&
                           layout.extendCount <= Define::Trailer_Max_Extend_Count;
    return isInRange ? std::optional(layout) : std::nullopt;
}

std::optional<TrailerLayout> ParseTrailer(std::string_view text) {
    const TextFields parts(text, '/');
    std::optional<TrailerLayout> layout = ParseHeader(parts[0]);
    // The loop does not run when the header was refused. A header alone is a valid trailer with
    // the default yarn and no pieces.
    for (size_t index = 1; layout && index < parts.size(); ++index) {
        const auto entry = ParseEntry(parts[index]);
        if (!entry) return {};
        if (index == 1) {
            layout->yarn = {entry->id, entry->code, entry->rotate};
        } else {
            layout->pieces.push_back(*entry);
        }
    }
    return layout;
}

std::string EntryText(int id, Vec2i place, bool rotate) {
    // The d format writes the flag as 0 or 1, as ParseEntry expects, where the default would write
    // true or false.
    return fmt::format("/{},{},{},{:d}", id, place.x, place.y, rotate);
}

}  // namespace

std::optional<std::vector<TrailerLayout>> TrailerLayout::Parse(std::string_view deployData) {
    const TextFields texts(deployData, '|');
    if (texts.size() > Define::Trailer_MaxCount) return {};
    std::vector<TrailerLayout> trailers;
    for (const std::string_view text : texts) {
        auto layout = ParseTrailer(text);
        if (!layout) return {};
        trailers.push_back(std::move(*layout));
    }
    return trailers;
}

std::string TrailerLayout::ToText(const std::vector<TrailerLayout>& trailers) {
    std::string text;
    for (const TrailerLayout& trailer : trailers) {
        // Each trailer writes some text, so it is empty only before the first one.
        if (!text.empty()) text += '|';
        text += fmt::format("{},{},{}", trailer.carIndex, trailer.colorIndex,
                            trailer.extendCount + Define::Trailer_Start_Extend);
        // Other cars leave the background out, so it is not kept for them.
        if (trailer.carIndex == 0) text += fmt::format(",{}", trailer.bgIndex);
        // Written for every trailer, since the first entry is read as the yarn and a piece in its
        // place would be taken for one.
        text += EntryText(trailer.yarn.yarnid, trailer.yarn.origin, trailer.yarn.rotation);
        for (const Piece& piece : trailer.pieces) text += EntryText(piece.id, piece.code, piece.rotate);
    }
    return text;
}
