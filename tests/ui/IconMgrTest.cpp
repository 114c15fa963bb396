#include "data/ItemID.h"
#include "tests/support/EngineTest.h"
#include "ui/IconMgr.h"
#include "yarn/YarnAvatar.h"

namespace {

class IconMgrTest : public EngineTest {
protected:
    IconMgrTest() { IconMgr::Empty = Sprite(Texture::White(), "empty"); }
    ~IconMgrTest() override { IconMgr::Empty = nullptr; }
};

TEST_F(IconMgrTest, FindsPicturesByIdAndHasAnAnswerForEveryMiss) {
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

TEST_F(IconMgrTest, MakesFiguresAndBoxes) {
    EXPECT_EQ(IconMgr::GetYarnAvatar(110000)->node->name, "yarn_110000");
    EXPECT_EQ(IconMgr::GetYarnAvatar(110777)->node->name, "yarn_110999");
    EXPECT_TRUE(IconMgr::GetSkeleton(ItemID::BoxGold));
    EXPECT_FALSE(IconMgr::GetSkeleton(ItemID::FurnitureBox1));
    EXPECT_FALSE(IconMgr::GetTrailerBackground(99));
}

}  // namespace
