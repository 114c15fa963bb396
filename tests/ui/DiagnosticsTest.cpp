/*
 * Checks three diagnostic tools: analytics events, a tester that turns a picture into colour
 * chains, and a tool that packs rendered icons into atlases. The last two do their work over time
 * after being created, so the tests let the game run before they read the results from nodes and
 * saved files.
 */
#include <gmock/gmock.h>

#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "foundation/Json.h"
#include "foundation/RenderToPng.h"
#include "tests/support/PlatformTest.h"
#include "ui/developer/Tester.h"
#include "ui/system/AnalyticsEvents.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

using DiagnosticsTest = PlatformTest;

TEST_F(DiagnosticsTest, AnAdEventLeadsWithTheAdvertisingIdentifier) {
    std::map<std::string, Analytics::Parameters> events;
    Device::GetAnalytics().onEvent = [&](const std::string& name, const auto& values) { events[name] = values; };
    // Set before AnalyticsInit, so that the identifier is there for the events that follow.
    Device::Info().advertisingId = "id";
    AnalyticsEvents::AnalyticsInit();
    AnalyticsEvents::AE_AdBannerShownEvent("shop", "noon");
    EXPECT_THAT(events["ad_banner_shown"],
                ElementsAre(Pair("advertisingID", "id"), Pair("screen", "shop"), Pair("dateTime", "noon")));
}

TEST_F(DiagnosticsTest, TheTesterSavesLongChainsAsLinesAndTheRestAsFixedCells) {
    Bitmap picture(4, 3, {255, 0, 0, 255});
    // Cells are numbered row by row, four to a row: green takes 3 and 7, blue takes 11, and red
    // keeps the other nine.
    picture.Fill({3, 0, 1, 2}, {0, 255, 0, 255});
    picture.At(3, 2) = {0, 0, 255, 255};
    auto* tester = Templates::Instantiate<Tester>("developer/Tester");
    tester->sprite = Sprite(Texture::Create(picture));
    RunFor(1);
    EXPECT_EQ(tester->node->GetAllInChildren<Label>().back()->Text(), "-1");

    ASSERT_TRUE(tester->SaveData(home.path / "pictures.json"));
    const FrameData saved = Json::Parse<std::vector<FrameData>>(*Files::ReadText(home.path / "pictures.json")).at(0);
    // One chain joins all the red cells through neighbours: down the first column, up the second,
    // down the third. The two green cells touch as well, but are too few for a line and are saved
    // as fixed.
    EXPECT_THAT(saved.lineDatas, ElementsAre(LineData{{255, 0, 0, 255}, {0, 4, 8, 9, 5, 1, 2, 6, 10}}));
    EXPECT_THAT(saved.fixedData, ElementsAre(FixedData{{0, 0, 255, 255}, {11}}, FixedData{{0, 255, 0, 255}, {3, 7}}));
}

TEST_F(DiagnosticsTest, TheAtlasToolFillsOneAtlasAfterAnother) {
    Node* tool = Templates::Instantiate("developer/TestPngMake");
    RunFor(3);
    const Sprite& first = tool->Find("icon")->Get<Image>()->GetSprite();
    EXPECT_EQ(first.Name(), "2");
    // The icon is opaque in its middle and clear at its corner, so the background was not rendered
    // with it.
    EXPECT_EQ(first.Pixels().At(64, 64).a, 255);
    EXPECT_EQ(first.Pixels().At(0, 0).a, 0);

    const RTPAtlas second = RenderToPng::ReadAtlas(Storage::DataFolder() / "test_1");
    EXPECT_EQ(second.sprites.size(), 55u);
    // Sprite 9 is in column 1 of row 1, as cells of 128 lie eight to a row.
    EXPECT_EQ(second.sprites[9].Area(), (PixelRect{128, 128, 128, 128}));
    // No third atlas was written.
    EXPECT_THROW(RenderToPng::ReadAtlas(Storage::DataFolder() / "test_2"), std::runtime_error);
}

}  // namespace
