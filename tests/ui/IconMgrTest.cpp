/*
 * Checks how IconMgr turns ids into sprites, for pictures that ship with the game and for sheets
 * that arrive in a downloaded bundle. The fixture gives IconMgr::Empty a named sprite, so a miss
 * can be told from a sprite without a name. Install publishes a bundle through a local web server
 * and runs the update steps in order; only then can the lookups find what the bundle holds.
 */
#include "assets/AssetManager.h"
#include "assets/Publication.h"
#include "assets/RelationData.h"
#include "data/ItemID.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/network/Http.h"
#include "foundation/TavikConverter.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/WebServer.h"
#include "ui/IconMgr.h"
#include "ui/widgets/YarnAvatar.h"

namespace {

class IconMgrTest : public PlatformTest {
protected:
    IconMgrTest() { IconMgr::Empty = Sprite(Texture::White(), "empty"); }
    // Empty is static and outlives the fixture, so it is reset here to keep the test's sprite from
    // reaching later tests.
    ~IconMgrTest() override { IconMgr::Empty = nullptr; }

    static Bytes SheetOf(const std::vector<std::string>& names) {
        std::vector<Sprite> sprites;
        for (const std::string& name : names) sprites.emplace_back(Texture::White(), name);
        return SpriteSheet::Serialize(Texture::White()->Pixels(), sprites);
    }

    // The server is local to this method, so whatever the test needs must be fetched before it
    // returns; the two RunFor calls give the update check and the loading time to finish. A
    // request for a path that was not published throws in value().
    void Install(const Publication& published) {
        WebServer server([&](const WebServer::Request& request) {
            return WebServer::Reply{.body = std::string(AsText(published.Find(request.path).value()))};
        });
        Http::Open(server.authority);
        AssetManager::UpdateCheck(server.url, AssetManager::AnalyticsPatchHeader(published.PatchText()).body);
        RunFor(1);
        AssetManager::LoadStreamingAssets();
        RunFor(1);
        AssetManager::Init();
    }
};

TEST_F(IconMgrTest, FindsPicturesByIdAndHasAnAnswerForEveryMiss) {
    // Misses come in three sorts: an unknown yarn such as 110777 falls back to yarn_110999, some
    // getters answer with Empty, and others return a sprite with no name.
    const std::vector<std::pair<Sprite, std::string>> cases{
        {IconMgr::GetIcon(ItemID::Vorava), "ic_20001"},
        {IconMgr::GetSmallIcon(ItemID::Beads), "samll_ic_20002"},
        {IconMgr::GetIcon(110000), "yarn_110000"},
        {IconMgr::GetYarnIcon(110777), "yarn_110999"},
        {IconMgr::GetIcon(0), "empty"},
        {IconMgr::GetIcon(777), "empty"},
        {IconMgr::GetIcon(139999), "empty"},
        {IconMgr::GetStageIcon(0, 20), "empty"},
        {IconMgr::GetLineStageIcon(999, 0), "empty"},
        {IconMgr::GetBigStageIcon(6999), "empty"},
        {IconMgr::GetShopIcon(777), ""},
        {IconMgr::GetKindsIcon(YarnKinds::All), ""},
        {IconMgr::GetBubble(999), ""},
        {IconMgr::GetAbilityIcon({.abilityType = AbilityType::ComboTime}), ""},
    };
    for (const auto& [sprite, name] : cases) EXPECT_EQ(sprite.Name(), name);

    EXPECT_TRUE(IconMgr::GetBubble(0));
    EXPECT_EQ(IconMgr::GetIcon(110000), IconMgr::GetYarnCireIcon(110000));
    EXPECT_NE(IconMgr::GetIcon(110000), IconMgr::GetYarnIcon(110000));
}

TEST_F(IconMgrTest, ReadsADownloadedSheetOnceUntilItIsReleased) {
    const RelationData relation{
        .bundleInAssets = {{"art", {"img_icon/ic_bigstage_2.sheet", "img_furniture/ic_furniture_900.sheet"}}}};
    Publication published;
    published.Put("relation", TavikConverter::Serialize(relation));
    published.Put("art", Bundle::Pack({
                             {"ic_bigstage_2.sheet", SheetOf({"first", "second"})},
                             {"ic_furniture_900.sheet", SheetOf({"Furniture_1", "Furniture_2", "Furniture_Icon_2"})},
                         }));
    Install(published);

    // Sheet 2 holds two pictures: 7041 gives the second, and 7042, which has none, gives Empty.
    const Sprite stage = IconMgr::GetBigStageIcon(7041);
    EXPECT_EQ(stage.Name(), "second");
    EXPECT_EQ(IconMgr::GetBigStageIcon(7042), IconMgr::Empty);
    EXPECT_EQ(IconMgr::GetFunritureIconImg(1, 900).Name(), "Furniture_1");
    // Item 2 has both a plain and an Icon picture, and the Icon one wins; item 1 has only the
    // plain one.
    EXPECT_EQ(IconMgr::GetFunritureIconImg(2, 900).Name(), "Furniture_Icon_2");

    IconMgr::ClearFurnitureImg();
    EXPECT_EQ(AssetManager::OpenBundleCount(), 0U);
    // Sprites compare by identity here, not by name: the stage icon survives the clearing of the
    // furniture, but after ClearStageIcon the same id no longer gives the sprite held in stage.
    EXPECT_EQ(IconMgr::GetBigStageIcon(7041), stage);
    IconMgr::ClearStageIcon();
    EXPECT_NE(IconMgr::GetBigStageIcon(7041), stage);
}

TEST_F(IconMgrTest, MakesFiguresAndBoxes) {
    EXPECT_EQ(IconMgr::GetYarnAvatar(110000)->node->name, "yarn_110000");
    EXPECT_EQ(IconMgr::GetYarnAvatar(110777)->node->name, "yarn_110999");
    EXPECT_TRUE(IconMgr::GetSkeleton(ItemID::BoxGold));
    EXPECT_FALSE(IconMgr::GetSkeleton(ItemID::FurnitureBox1));
    EXPECT_FALSE(IconMgr::GetTrailerBackground(99));
}

}  // namespace
