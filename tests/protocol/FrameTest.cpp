/*
 * Pins down the framing of the byte stream: four bytes of length with the highest first, one flag
 * byte, then the payload. The tests cover what Encode writes, how FrameReader puts frames together
 * from pieces of any size, and how it recovers after a header it cannot accept.
 */
#include <gmock/gmock.h>

#include "protocol/Frame.h"

namespace {

using testing::ElementsAre;

TEST(Frame, TheHeaderIsABigEndianLengthAndAFlag) {
    // The length 0x0102 has two different low bytes, so a swapped byte order would show. The total
    // is 258 bytes of payload and 5 of header.
    const auto bytes = Frame{true, std::vector<uint8_t>(0x0102, 7)}.Encode();
    EXPECT_THAT(std::vector(bytes.begin(), bytes.begin() + 6), ElementsAre(0, 0, 1, 2, 1, 7));
    EXPECT_EQ(bytes.size(), 0x0102u + 5);
}

TEST(Frame, FramesAreDeliveredOnceHoweverTheyArrive) {
    const std::vector<uint8_t> stream = {0, 0, 0, 2, 0, 10, 11, 0, 0, 0, 1, 1, 12};
    // Sizes run from single bytes to all 13 at once, so the cuts fall inside lengths, flags and
    // payloads, and one piece may also hold both frames.
    for (size_t pieceSize = 1; pieceSize <= stream.size(); ++pieceSize) {
        FrameReader reader;
        std::vector<Frame> frames;
        for (size_t at = 0; at < stream.size(); at += pieceSize) {
            // The last piece may be shorter: with pieces of 5 bytes, 3 are left at offset 10, and
            // a subspan past the end would be undefined.
            reader.Append(std::span(stream).subspan(at, std::min(pieceSize, stream.size() - at)));
            while (const auto frame = reader.Next()) frames.push_back(*frame);
        }
        EXPECT_THAT(frames, ElementsAre(testing::FieldsAre(false, ElementsAre(10, 11)),
                                        testing::FieldsAre(true, ElementsAre(12))));
    }
}

TEST(Frame, ABadHeaderIsDiscardedWithWhatFollowsIt) {
    // In turn: a length of zero, a flag of 2, the largest length, and a length of 0x400001. The
    // trailing 9 must go too, or it would shift the header of the next frame.
    const std::vector<uint8_t> badHeaders[] = {
        {0, 0, 0, 0, 0, 9}, {0, 0, 0, 1, 2, 9}, {0xFF, 0xFF, 0xFF, 0xFF, 0, 9}, {0, 0x40, 0, 1, 0, 9}};
    for (const auto& bytes : badHeaders) {
        FrameReader reader;
        reader.Append(bytes);
        EXPECT_FALSE(reader.Next());
        EXPECT_TRUE(reader.SawBadHeader());

        reader.Append(Frame{false, {5}}.Encode());
        EXPECT_THAT(reader.Next().value().payload, ElementsAre(5));
    }
}

}  // namespace
