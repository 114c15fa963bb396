/*
 * Converts between the packed bit strings of an account record and StageInfo. The table kFields
 * ties each string to its first stage number, its bit layout and its two accessors. Unpack walks
 * the whole table, while Pack stops at the one row that covers the stage, so an edit to a row
 * changes reading and writing together.
 */
#include "data/PackedStages.h"

#include <array>
#include <string>

#include "data/Define.h"

namespace {

using Account = OneMessage::AccountCheck;

// How one stage's group of bits is laid out. A mask of zero means that the value is not stored.
struct Layout {
    // 1, 2 or 4 here. The width has to divide 8, because a stage's group never crosses a byte
    // boundary.
    unsigned bitsPerStage;
    unsigned clearMask;
    unsigned buyMask;
    unsigned medalMask;

    unsigned StagesPerByte() const { return 8 / bitsPerStage; }
    unsigned GroupMask() const { return (1U << bitsPerStage) - 1; }
};

// The medal count sits just above the clear bit, in two bits, which hold 0 to 3.
constexpr unsigned kMedalShift = 1;
constexpr Layout kWithMedals{.bitsPerStage = 4, .clearMask = 0b0001, .buyMask = 0, .medalMask = 0b0110};
constexpr Layout kWithPurchase{.bitsPerStage = 2, .clearMask = 0b10, .buyMask = 0b01, .medalMask = 0};
constexpr Layout kClearOnly{.bitsPerStage = 1, .clearMask = 0b1, .buyMask = 0, .medalMask = 0};

// Pack takes the first row whose firstStage is not above the stage number, so the rows have to
// stay in descending order.
struct Field {
    int firstStage;
    Layout layout;
    const std::string& (Account::*read)() const;
    std::string* (Account::*write)();
};

// From the highest stage numbers down.
constexpr std::array kFields{
    Field{Define::GrandprixStageId, kWithMedals, &Account::grandprixinfo, &Account::mutable_grandprixinfo},
    Field{Define::lineStageStartIdx, kClearOnly, &Account::linestageinfo, &Account::mutable_linestageinfo},
    Field{Define::itemStageStartIdx, kWithMedals, &Account::itemstageinfo, &Account::mutable_itemstageinfo},
    Field{Define::bigStageStartIdx, kWithPurchase, &Account::exstageinfo, &Account::mutable_exstageinfo},
    Field{0, kWithMedals, &Account::stageinfo, &Account::mutable_stageinfo},
};

}  // namespace

std::vector<StageInfo> PackedStages::Unpack(const Account& account) {
    std::vector<StageInfo> results;
    for (const auto& [firstStage, layout, read, write] : kFields) {
        int stageId = firstStage;
        for (const char byte : (account.*read)()) {
            for (unsigned k = 0; k < layout.StagesPerByte(); ++k) {
                // The first stage of a byte has the lowest bits. With four bits per stage, 0x53
                // gives first 0x3 (clear, one medal) and then 0x5 (clear, two medals). Bits of
                // later stages are still present after the shift, and the masks drop them.
                const unsigned bits = static_cast<unsigned char>(byte) >> (k * layout.bitsPerStage);
                results.push_back({.stageId = stageId++,
                                   .isBuy = (bits & layout.buyMask) != 0,
                                   .isClear = (bits & layout.clearMask) != 0,
                                   .medalCount = static_cast<int>((bits & layout.medalMask) >> kMedalShift)});
            }
        }
    }
    return results;
}

// The new result replaces the old one and is not merged with it. A negative stage number matches
// no row and writes nothing.
void PackedStages::Pack(const StageInfo& result, Account& account) {
    for (const auto& [firstStage, layout, read, write] : kFields) {
        if (result.stageId < firstStage) continue;

        // The sixth stage of a four-bit row has offset 5, which lands in byte 2 at shift 4.
        const auto offset = static_cast<unsigned>(result.stageId - firstStage);
        const size_t index = offset / layout.StagesPerByte();
        const unsigned shift = offset % layout.StagesPerByte() * layout.bitsPerStage;
        const unsigned bits = (result.isClear ? layout.clearMask : 0) | (result.isBuy ? layout.buyMask : 0) |
                              (static_cast<unsigned>(result.medalCount) << kMedalShift & layout.medalMask);

        std::string& bytes = *(account.*write)();
        // The added bytes are zero, so the stages skipped over read as not cleared.
        if (bytes.size() <= index) bytes.resize(index + 1);
        // Empties only this stage's group, so that the other stages in the byte keep their bits.
        const unsigned others = static_cast<unsigned char>(bytes[index]) & ~(layout.GroupMask() << shift);
        bytes[index] = static_cast<char>(others | bits << shift);
        return;
    }
}
