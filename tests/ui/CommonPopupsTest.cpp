/*
 * Exercises the popups and overlays that the whole game shares: album, loading screen, tutorial,
 * previews, talk box, tap effects and notice banner. The tests open them on the lobby's popup
 * root, send taps and keys, let game time run and read the nodes back by path. Much depends on
 * that time, since popups ignore or queue input while they fade, and a destroyed node leaves the
 * tree only after a step.
 */
#include "engine/device/RecordingDesktop.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "tests/support/ClientTest.h"
#include "tests/support/LobbyUITest.h"
#include "tools/drive/Finder.h"
#include "ui/SystemUI.h"
#include "ui/TalkBox.h"
#include "ui/UIMgr.h"
#include "ui/popups/Album.h"
#include "ui/popups/Pop_GraphicTuto.h"
#include "ui/popups/Pop_Loading.h"
#include "ui/popups/Pop_PicturePreview.h"
#include "ui/popups/Pop_Preview.h"
#include "ui/system/BoardMessage.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class AlbumTest : public ClientTest {
protected:
    void SetUp() override { Play("lobby"); }
};

// The desktop's share: the picture stays in the album, the player learns where, and may open that folder.
TEST_F(AlbumTest, ASavedPictureSaysWhereAndOpensItsFolder) {
    std::filesystem::path file;
    // The path arrives through the callback, so it is read only after the run below has given the
    // save time to finish.
    Album::SaveScreenShot(AsBytes("png"), [&file](const std::filesystem::path& saved) {
        file = saved;
        Album::TellWhere(saved);
    });
    Play("run 0.1");
    ASSERT_EQ(file.parent_path(), Storage::PicturesFolder() / "Tasselkin");
    const std::string folderName = Storage::PicturesFolder().filename().string();
    Play("see pfPopup/descript \"Saved to " + folderName + "/Tasselkin\"");
    Play("tap pfPopup/btnAction");
    EXPECT_THAT(RecordingDesktop::Get().launched, ElementsAre(EndsWith("/Tasselkin")));

    // An empty path is how a failed save is reported.
    Album::TellWhere({});
    Play("run 0.1");
    EXPECT_TRUE(drive::FindVisible("pfToast/\"The picture could not be saved.\""));
}

// Every picture that the game shares goes the same way, and is handed to no other program.
TEST_F(AlbumTest, ASharedPictureIsKeptInTheAlbumWithItsTextOnTheClipboard) {
    const std::filesystem::path file = Storage::CacheFolder() / "shared img.png";
    ASSERT_TRUE(Files::Write(file, AsBytes("png")));
    Album::Share({.text = "Tasselkin", .url = "https://example.com/", .file = file});
    Play("run 0.1");
    const std::string folderName = Storage::PicturesFolder().filename().string();
    Play("see pfPopup/descript \"Saved to " + folderName + "/Tasselkin\"");
    // Text and link are joined by a line break. Nothing is launched, because the popup's button
    // has not been tapped here.
    EXPECT_EQ(RecordingDesktop::Get().Clipboard(), "Tasselkin\nhttps://example.com/");
    EXPECT_THAT(RecordingDesktop::Get().launched, IsEmpty());
    const auto kept = Files::Below(Storage::PicturesFolder() / "Tasselkin");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Files::ReadText(kept.front()), "png");
}

class CommonPopupsTest : public LobbyUITest {
protected:
    static Node* Find(std::string_view path) { return Scenes::Root().Find(path); }
    static std::string Text(std::string_view path) { return Find(path)->Get<Label>()->Text(); }
    // The Ref turns false once the popup is destroyed, which is how the tests see that it has
    // closed. The sample has two pages.
    static Ref<Pop_GraphicTuto> BuildHelp() {
        return Templates::Instantiate<Pop_GraphicTuto>("samples/Help", UIMgr::Instance->rootPopup);
    }
};

TEST_F(CommonPopupsTest, LoadingScreenRunsEveryActionOnceItCoversAndLeavesOnlyWhenClear) {
    Pop_Loading* loading = UIMgr::Instance->loading.Get();
    std::vector<float> alphas;
    // Notes the opacity at the moment an action runs: 1 means that the screen is covered and the
    // player can't see the change behind it.
    const auto noteAlpha = [&] { alphas.push_back(loading->node->alpha); };
    loading->OpenWithAction(noteAlpha);
    RunFor(0.3f);
    // Asked for while the first fade is still under way. Both actions must wait for full cover,
    // and neither may replace the other.
    loading->OpenWithAction(noteAlpha);
    loading->FadeAndClose(noteAlpha);
    // The loading screen must not give way to the Back key; it is still open 0.7 seconds later.
    Press(Key::Back);
    RunFor(0.7f);
    EXPECT_EQ(alphas, (std::vector{1.f, 1.f}));
    EXPECT_TRUE(UIMgr::Instance->HasPopup());
    RunFor(0.5f);
    EXPECT_EQ(alphas.size(), 3u);
    EXPECT_FALSE(UIMgr::Instance->HasPopup());
}

TEST_F(CommonPopupsTest, TutorialPagesStopAtTheEndsAndAnEarlyCloseIsIgnored) {
    int closed = 0;
    const auto help = BuildHelp();
    help->Open([&] { ++closed; });
    // Comes while the popup is still opening and is dropped; the 0.6 seconds that follow let it
    // finish.
    Press(Key::Back);
    RunFor(0.6f);
    ASSERT_TRUE(help);
    help->OnPrev();
    EXPECT_EQ(Text("txtPageCount"), "1 / 2");
    Tap(Find("btnNext"));
    help->OnNext();
    EXPECT_EQ(Text("txtPageCount"), "2 / 2");

    // The second press falls into the closing animation and must not report the close again.
    Press(Key::Back);
    Press(Key::Back);
    RunFor(0.3f);
    EXPECT_FALSE(help);
    EXPECT_EQ(closed, 1);
}

TEST_F(CommonPopupsTest, PreviewTakesItsSizeFromThePictureButIsNeverNarrow) {
    auto* preview = Templates::Instantiate<Pop_Preview>("prefab_ui/Pop_Preview", UIMgr::Instance->rootPopup);
    preview->Open(Sprite(Texture::Create(Bitmap(100, 300))));
    Step(2);
    // The picture is 100 wide, so the width rests on its lower limit of 240. The height follows
    // the picture: 210 is seven tenths of 300, and 70 is added to it.
    EXPECT_EQ(preview->node->Size(), Vec2(240, 210 + 70));
}

TEST_F(CommonPopupsTest, AScreenshotIsSavedToTheAlbumAndShared) {
    UIMgr::Instance->picturePreview->Open(Texture::Create(Bitmap(4, 4)));
    Tap(Find("saveBtn"));
    Tap(Find("shareBtn"));
    // Saving and then sharing the same picture leaves one file in the album, not two, with the
    // same bytes as the shared copy in the cache.
    const auto saved = Files::Below(Storage::PicturesFolder() / "Tasselkin");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].filename().string().starts_with("screen_2026-03-1"));
    EXPECT_EQ(Files::Read(saved[0]), Files::Read(Storage::CacheFolder() / "shared img.png"));
}

TEST_F(CommonPopupsTest, TalkBoxCountsTapsAndHoldsTheBackKey) {
    const auto help = BuildHelp();
    help->Open();
    const auto talk = TalkBox::Create(UIMgr::Instance->rootPopup);
    std::vector<int> steps;
    talk->onNext = [&](TalkBox*, int step) { steps.push_back(step); };
    talk->SetTalk("A text that is a good deal too long for one line of the bubble", true);
    // It wraps at the widest that the bubble takes, and the bubble closes in on its widest line.
    const float width = Find("speechBubble")->Size().x;
    EXPECT_LE(width, 390);
    EXPECT_GT(width, 330);
    // The bubble is 40 wider than its text.
    EXPECT_FLOAT_EQ(width - Find("txtSpeech")->Size().x, 40);

    Tap(Vec2(0));
    Tap(Vec2(0));
    // Counting starts again at 0 after the reset, and the tap after SetBlock(false) is not
    // counted, so four taps give 0, 1, 0.
    talk->ResetIndex();
    Tap(Vec2(0));
    talk->SetBlock(false);
    Tap(Vec2(0));
    EXPECT_EQ(steps, (std::vector{0, 1, 0}));

    // Lets the help popup finish opening. Before that it would ignore Back by itself, and the
    // check below would prove nothing about the talk box.
    RunFor(1);
    Press(Key::Back);
    EXPECT_FALSE(help->IsCloseAni());
    talk->SelfDestroy();
    Step();
    Press(Key::Back);
    EXPECT_TRUE(help->IsCloseAni());
}

// Enter moves the mascot on only where a tap on its bubble would: not while the lesson waits for a press elsewhere,
// nor under what lies in front of it.
TEST_F(CommonPopupsTest, EnterMovesATalkBoxOnOnlyWhereATapWould) {
    const auto talk = TalkBox::Create(UIMgr::Instance->rootPopup);
    std::vector<int> steps;
    talk->onNext = [&](TalkBox*, int step) { steps.push_back(step); };
    talk->SetTalk("Draw the line", true);
    Press(Key::Enter);
    EXPECT_EQ(steps, (std::vector{0}));

    talk->SetBlock(false);  // as while a button that it holds up waits for its press
    Press(Key::Enter);
    EXPECT_EQ(steps, (std::vector{0}));

    talk->SetBlock(true);
    // A button over the whole screen, created later and so in front of the bubble; it would take
    // the tap, so Enter must do nothing.
    const Ref<Node> cover = Templates::FromText(R"(<Button anchor="fill"/>)", UIMgr::Instance->rootPopup);
    Step();
    Press(Key::Enter);
    EXPECT_EQ(steps, (std::vector{0}));

    cover->Destroy();
    Step();
    // The step is 1, so the two ignored presses did not advance the count.
    Press(Key::Enter);
    EXPECT_EQ(steps, (std::vector{0, 1}));
    talk->SelfDestroy();
    Step();
}

TEST_F(CommonPopupsTest, ALiftedButtonTakesItsTapAndOutlivesTheTalkBox) {
    Node* panel = Templates::FromText(R"(<Node anchor="fill"><Node pos="50 80"><Button size="60"/></Node></Node>)");
    // Held as a Ref, so that the end of the test can tell whether the button outlived the talk
    // box.
    const Ref<Node> button = panel->Find("Button");
    const Ref<Node> hand = panel->AddChild("hand");
    int clicks = 0;
    button->Get<Button>()->onClick.Add(panel, [&] { ++clicks; });
    const auto talk = TalkBox::Create(panel);
    talk->AddDestroy(hand);
    talk->SetFrontTarget(button);
    Tap(Vec2(50, 80));
    EXPECT_EQ(clicks, 1);

    // Hiding the parent ends the talk box. It takes along the hand given to AddDestroy, but the
    // button goes back to its place in the panel.
    panel->SetActive(false);
    Step();
    EXPECT_FALSE(talk);
    EXPECT_FALSE(hand);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->WorldPosition(), Vec2(50, 80));
}

TEST_F(CommonPopupsTest, TheEleventhTapReusesTheFirstEffect) {
    Step();
    // Each tap has its own x, which shows whose effect a node is. Ten effects sit at children 1 to
    // 10, so the eleventh tap comes back to child 1 and moves it to x = 11.
    for (int tap = 1; tap <= 11; ++tap) Tap(Vec2(tap, 0));
    EXPECT_EQ(Find("touchFX")->ChildCount(), 11);
    EXPECT_EQ(Find("touchFX")->ChildAt(1)->WorldPosition().x, 11);
}

TEST_F(CommonPopupsTest, TheTapEffectPlaysOnlyWhileOnAndEveryEffectTakesTheScale) {
    Step();
    SystemUI::SwitchTouchFX(false);
    const Node& first = *Find("touchFX")->ChildAt(1);
    Tap(Vec2(5, 0));
    EXPECT_FALSE(first.ActiveSelf());

    SystemUI::SwitchTouchFX(true);
    Tap(Vec2(5, 0));
    EXPECT_TRUE(first.ActiveSelf());
    SystemUI::SetTouchFXScale(2, 3, 4);
    EXPECT_EQ(first.Scale(), Vec2(2, 3));
    EXPECT_EQ(Find("touchFX")->ChildAt(10)->Scale(), Vec2(2, 3));
    // The scale is set through a static call and not on anything that the fixture owns, so it is
    // put back to 1.
    SystemUI::SetTouchFXScale(1, 1, 1);
}

TEST_F(CommonPopupsTest, NoticesShowInTurnAndNoneIsLostInTheFadeOut) {
    // The line break becomes a space, as the banner has a single line. The second notice waits for
    // the first and is wide enough to bring the board to its 520.
    SystemUI::ShowBoardMessage("first\nline", false);
    SystemUI::ShowBoardMessage(std::string(60, 'W'), false);
    EXPECT_EQ(Text("messageLabel"), "first line");
    RunFor(4.5f);
    EXPECT_EQ(Find("boardMessage")->Size().x, 520);

    // Stops at the first frame of the fade-out, the moment when a new notice could be dropped
    // together with the closing board.
    for (const auto* board = Find("boardMessage")->Get<BoardMessage>(); !board->IsClosing();) Step();
    SystemUI::ShowBoardMessage("late", false);
    RunFor(2);
    EXPECT_EQ(Text("messageLabel"), "late");
    RunFor(3.5f);
    EXPECT_FALSE(Find("boardMessage"));
}

TEST_F(CommonPopupsTest, ALongNoticeScrollsThroughWhole) {
    // From 765 to below -765 at the template's 130 units a second; a text too long to come into view whole on that
    // stretch starts with its first letter on the banner and ends with its last one there.
    for (const size_t length : {60, 200, 400}) {
        SystemUI::ShowBoardMessage(std::string(length, 'W'), false);
        SystemUI::ShowBoardMessage("next", false);
        const Node* label = Find("messageLabel");
        const float halfWidth = label->Size().x / 2;
        // With a half width of 1200 the reach is 720: the label starts at 965 with its left edge
        // at -235 and ends at -965 with its right edge at 235. That is 1930 units, or about 14.8
        // seconds. Up to a half width of 1000 the 520 applies, which gives the 765.
        const float reach = std::max(520.f, halfWidth - 245 - 235);
        EXPECT_EQ(label->Position().x, 245 + reach) << length;
        EXPECT_LE(label->Position().x - halfWidth, 235) << length;
        float lastX = label->Position().x;
        int frames = 0;
        // The queued "next" marks the end of the scroll. The position is read before each step, so
        // lastX is the last one that still belonged to the long text.
        for (; Text("messageLabel") != "next" && frames < 100'000; ++frames) {
            lastX = label->Position().x;
            Step();
        }
        EXPECT_GE(lastX + halfWidth, -235) << length;
        EXPECT_NEAR(static_cast<float>(frames) / kFramesPerSecond, (490 + 2 * reach) / 130, 2.0f / kFramesPerSecond)
            << length;
        // Lets the board close, so that the next length starts on a new one instead of queueing.
        for (int guard = 0; Find("boardMessage") && guard < 10000; ++guard) Step();
    }
}

TEST_F(CommonPopupsTest, AMalformedNoticeShowsNothing) {
    // Each notice breaks off or goes wrong at a different point. The last has well-formed numbers,
    // so it must be turned down for its {7}.
    for (const char* notice : {"", "maintenance", "maintenance,1", "maintenance,1/soon", "{7},1/2"}) {
        SystemUI::ShowBoardMessage(notice);
        EXPECT_FALSE(Find("boardMessage")) << notice;
    }
}

}  // namespace
