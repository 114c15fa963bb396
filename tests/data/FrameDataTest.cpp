#include <gmock/gmock.h>

#include "data/Coordinate.h"
#include "data/FrameData.h"
#include "foundation/records/RecordType.h"

namespace {

// 2 x 2: one transparent fixed cell and an orange line.
const Bytes kPicture{2, 2, 1, 0,   0,   0, 9,   9, 9, 0, 1, 0, 0, 0, 2, 0, 1,
                     0, 0, 0, 255, 128, 0, 255, 3, 0, 0, 0, 0, 0, 1, 0, 3, 0};
constexpr EdtColor kOrange{255, 128, 0, 255};

TEST(FrameData, ReadsAndWritesTheBinaryForm) {
    const FrameData picture(kPicture);
    EXPECT_THAT(picture.lineDatas.at(0).linePoints, testing::ElementsAre(0, 1, 3));
    EXPECT_EQ(picture.ToColorGrid().At(1, 0), kOrange);
    EXPECT_THAT(picture.GetColors(Color::White()),
                testing::ElementsAre(Color::White(), Color::White(), Color::Clear(), Color::White()));

    Bytes written;
    picture.WriteStream(written);
    EXPECT_EQ(written, kPicture);
}

TEST(FrameData, TheColourReaderKeepsItsLargerBuffer) {
    FrameDataReader reader;
    const auto first = reader.BinaryToImageFormat(kPicture);
    EXPECT_EQ(first.colors[3], kOrange.uColor());

    const auto second = reader.BinaryToImageFormat(Bytes(10));
    EXPECT_EQ(second.width, 0);
    EXPECT_EQ(second.colors.data(), first.colors.data());
}

TEST(FrameData, DamagedPicturesAreFormatErrors) {
    std::vector<Bytes> damaged{{1, 1, 255, 255, 255, 127}, {1, 1, 255, 255, 255, 255, 0, 0, 0, 0}};
    for (std::ptrdiff_t length = 0; length < std::ssize(kPicture); ++length)
        damaged.emplace_back(kPicture.begin(), kPicture.begin() + length);
    for (const Bytes& bytes : damaged) {
        EXPECT_THROW(FrameData{bytes}, FormatError);
        EXPECT_THROW(FrameDataReader().BinaryToImageFormat(bytes), FormatError);
    }

    Bytes cellOutside = kPicture;
    cellOutside[14] = 4;
    EXPECT_THROW(FrameData(cellOutside).ToColorGrid(), FormatError);
    EXPECT_THROW(FrameData(cellOutside).GetColors({}), FormatError);
    EXPECT_THROW(FrameDataReader().BinaryToImageFormat(cellOutside), FormatError);
}

TEST(FrameData, ColoursAndCoordinatesConvertExactly) {
    for (int value = 0; value <= UINT8_MAX; ++value) {
        const EdtColor color{static_cast<uint8_t>(value)};
        EXPECT_EQ(EdtColor::FromColor(color.uColor()), color);
    }
    EXPECT_EQ(EdtColor::FromColor({0.5f}).r, 127);

    EXPECT_EQ((Coordinate(127, 0) + Coordinate(1, 0)).ToString(), "coordinate( -128, 0 )");
    EXPECT_EQ(Coordinate(0, 0) - Vec2(1.9f, -1.9f), Coordinate(-1, 1));
    EXPECT_EQ(Coordinate::RotationDirection({1, 0}, true), Coordinate(0, -1));
    EXPECT_EQ(Coordinate::RotationDirection({0, 1}, true), Coordinate(1, 0));
}

}  // namespace
