/*
 * Checks the avatar's speech bubble, its lifetime within a list, and the art that yarns and reward
 * boxes need. The bubble tests share one avatar, made under a bare list node, and read the bubble
 * through Said. The last two tests walk the real resources and play each figure's animations in a
 * queue.
 */
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"
#include "ui/IconMgr.h"
#include "ui/widgets/YarnAvatar.h"

namespace {

class YarnAvatarTest : public EngineTest {
protected:
    // The order of these members matters: the avatar is made under the list, and the bubble is
    // looked up in the avatar.
    Node* list = Templates::FromText("<Node/>");
    Ref<YarnAvatar> avatar = IconMgr::GetYarnAvatar(110000, list);
    Node* bubble = avatar->node->Find("imgBubble");

    std::string Said() const { return bubble->ActiveSelf() ? bubble->GetInChildren<Label>()->Text() : "nothing"; }
};

TEST_F(YarnAvatarTest, BubbleFollowsTheFigureAndIgnoresUnknownStyles) {
    EXPECT_EQ(Said(), "nothing");
    // Scaled before the bubble is shown, so that its height is the one for a smaller figure.
    avatar->skeleton->SetScale(0.7f);
    avatar->SetBubble(YarnAvatar::NORMAL, "Mina");
    EXPECT_FLOAT_EQ(bubble->LocalPosition().y, 91);
    const Sprite plain = bubble->Get<Image>()->GetSprite();

    // 3 is no known style, so the earlier text stays.
    avatar->SetBubble(3, "other");
    EXPECT_EQ(Said(), "Mina");
    avatar->SetBubbleDelay(YarnAvatar::BATTLEPASS, "Jun", 0.3f);
    // A delayed bubble hides the one before it at once, not only when its own time comes.
    EXPECT_EQ(Said(), "nothing");
    RunFor(0.4f);
    EXPECT_EQ(Said(), "Jun");
    EXPECT_NE(bubble->Get<Image>()->GetSprite(), plain);
    avatar->SetBubble(YarnAvatar::NONE, "");
    EXPECT_EQ(Said(), "nothing");
}

TEST_F(YarnAvatarTest, BubbleSlidesInsideBoundsOnlyAsFarAsItMust) {
    // At half scale, local and world units differ, which shows that the bounds are taken in world
    // units.
    list->SetScale(0.5f);
    avatar->SetBubble(YarnAvatar::NORMAL, "Mina");
    RunFor(0.5f);
    const float width = bubble->WorldRect().Width();
    const float middle = bubble->WorldPosition().x;

    // The bubble reaches half its width to each side, so bounds a whole width away leave it alone.
    avatar->KeepBubbleWithin(middle - width, middle + width);
    EXPECT_FLOAT_EQ(bubble->WorldPosition().x, middle);
    // A quarter of the width is left on the right where half is needed: the bubble moves left
    // until its edge meets the bound.
    avatar->KeepBubbleWithin(middle - width, middle + width * 0.25f);
    EXPECT_FLOAT_EQ(bubble->WorldRect().max.x, middle + width * 0.25f);
    avatar->KeepBubbleWithin(middle + width * 0.5f, middle + width * 3);
    EXPECT_FLOAT_EQ(bubble->WorldRect().min.x, middle + width * 0.5f);
}

TEST_F(YarnAvatarTest, DestroyingItLetsGoOfTheBubblePicture) {
    avatar->SetBubble(YarnAvatar::NORMAL, "Mina");
    const Image* picture = bubble->Get<Image>();
    ASSERT_TRUE(picture->GetSprite());
    avatar->node->Destroy();
    // The sprite must be let go at Destroy itself, as it is read with no frame in between.
    EXPECT_FALSE(picture->GetSprite());
}

TEST_F(YarnAvatarTest, BubbleLetsTapsThroughUntilItHasSomethingToDo) {
    std::string tapped;
    Button* beneath = Templates::FromText(R"(<Button size="500"/>)", list)->Get<Button>();
    // Puts the big button behind the avatar, so that it gets a tap only if the bubble lets it
    // through.
    beneath->node->SetAsFirstSibling();
    beneath->onClick.Add(beneath, [&] { tapped += "beneath "; });
    avatar->SetBubble(YarnAvatar::NORMAL, "Mina");
    RunFor(0.5f);
    Tap(bubble);
    avatar->SetClick([&] { tapped += "bubble"; });
    Tap(bubble);
    EXPECT_EQ(tapped, "beneath bubble");
}

TEST_F(YarnAvatarTest, GoesWithItsHiddenListOnlyWhenAskedTo) {
    list->SetActive(false);
    list->SetActive(true);
    // Being hidden does not end an avatar by itself; only the registration below ties the two
    // together.
    ASSERT_TRUE(avatar);
    avatar->Reg_Disble_After_Destroy();
    list->SetActive(false);
    EXPECT_FALSE(avatar);
}

TEST_F(YarnAvatarTest, EveryYarnHasBothIconsAndAFigureThatPlaysEveryAnimation) {
    const std::vector<std::string> files = Resources::List("ui/skeleton/yarn");
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path file : files) {
        // The file's stem names both icons and the prefab of the figure.
        const std::string name = file.stem();
        EXPECT_TRUE(Sprite::Find("img_icon/ic_yarn_0/" + name)) << name;
        EXPECT_TRUE(Sprite::Find("img_icon/ic_yarn_circle_0/" + name)) << name;

        Rig* rig = Templates::Instantiate<YarnAvatar>("skeleton/yarn/" + name)->skeleton;
        rig->SetAnimation("03_open");
        rig->AddAnimation("02_clear", true);
        for (int i = 0; i < 5; ++i) rig->AddAnimation(fmt::format("emoticon_{}", i));
        rig->AddAnimation("01_base", true);
        rig->Advance(30);
        // The looping base pose is last in the queue, so it is current only if all before it have
        // given way within the 30 seconds.
        EXPECT_EQ(rig->Current(), "01_base") << name;
    }
}

TEST_F(YarnAvatarTest, EveryRewardBoxRevealsItsContentOnce) {
    for (int id = 40001; id <= 40004; ++id) {
        Rig* box = IconMgr::GetSkeleton(id);
        int reveals = 0;
        // Counted over the whole queue: the event may come neither twice in the opening nor again
        // in the loops after it.
        box->onEvent.Add(box, [&](std::string_view name) { reveals += name == "effect_call"; });
        for (const char* name : {"01_start", "02_loop", "03_opendelay", "04_open", "05_openloop", "06_shoploop"}) {
            box->AddAnimation(name);
        }
        box->Advance(30);
        EXPECT_EQ(reveals, 1) << id;
    }
}

}  // namespace
