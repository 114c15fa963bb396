// Words keep to their room, in every language: the picture tutorials of several pages set the words of every page at
// one size (a page whose text would just miss one line wraps it rather than shrinking it below its neighbours), and
// the ready popup's item limits stand apart from each other, and what the mascot says keeps its bubble's margin in a
// window of any scale and its lines about as long as each other.
#include <regex>

#include "data/DataMgr.h"
#include "data/Language.h"
#include "data/LanguageFile.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TextLines.h"
#include "ui/TalkBox.h"
#include "ui/popups/Pop_GraphicTuto.h"

namespace {

constexpr double kFrame = 1.0 / 60;

constexpr const char* kHelps[] = {
    "Pop_Help_Stage_All",           "Pop_Help_Stage_1",   "Pop_Help_Stage_3",    "Pop_Help_ItemStage_All",
    "Pop_Help_ItemStage_OpenBomb1", "Pop_Help_LineStage", "Pop_Help_Collection", "Pop_Help_Trailer_Place",
    "Pop_Help_Trailer_CamingCar"};

class TextRoomTest : public ClientTest {
protected:
    TextRoomTest() { Play("lobby"); }
    ~TextRoomTest() override { DataMgr::ChangeLangauge(Language::English, true); }

    // The size that each page's words are shown at, page by page.
    std::vector<float> ShownSizes(const char* help) {
        const Ref<Pop_GraphicTuto> popup = Pop_GraphicTuto::Present(help);
        session.GetGame().Step(kFrame);
        std::vector<float> sizes;
        const Node& content = *popup->node->Find("content");
        for (size_t page = 0; page < content.Children().size(); ++page) {
            for (const auto& child : content.Children()) {
                if (!child->ActiveInHierarchy()) continue;
                if (Node* words = child->Find("txtHelp")) sizes.push_back(words->Get<Label>()->ShownFontSize());
            }
            popup->OnNext();
            session.GetGame().Step(kFrame);
        }
        popup->node->Destroy();
        session.GetGame().Step(kFrame);
        return sizes;
    }
};

TEST_F(TextRoomTest, EveryPageOfAHelpShowsItsWordsAtOneSize) {
    std::vector<std::string> faults;
    for (int language = 0; language < Language::Count; ++language) {
        DataMgr::ChangeLangauge(language, true);
        for (const char* help : kHelps) {
            const std::vector<float> sizes = ShownSizes(help);
            ASSERT_GE(sizes.size(), 2u) << help;
            if (std::ranges::max(sizes) - std::ranges::min(sizes) < 0.5f) continue;
            faults.push_back(fmt::format("{} {}: {}", help, Language::kCodes[language], fmt::join(sizes, " ")));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST_F(TextRoomTest, TheReadyPopupsItemLimitsStandApart) {
    constexpr float kLeastGap = 14;
    std::vector<std::string> faults;
    for (int language = 0; language < Language::Count; ++language) {
        DataMgr::ChangeLangauge(language, true);
        Play("ready 10000");
        Play("run 1");
        std::vector<Rect> inks;
        for (Label* label : Scenes::Root().GetAllInChildren<Label>()) {
            if (label->node->name == "txtMax" && label->node->ActiveInHierarchy())
                inks.push_back(label->node->ToWorld().Bounds(label->InkRect()));
        }
        ASSERT_EQ(inks.size(), 4u);
        std::ranges::sort(inks, {}, [](const Rect& ink) { return ink.min.x; });
        for (size_t i = 1; i < inks.size(); ++i) {
            if (inks[i].min.x - inks[i - 1].max.x >= kLeastGap) continue;
            faults.push_back(
                fmt::format("{}: {:.1f} apart", Language::kCodes[language], inks[i].min.x - inks[i - 1].max.x));
        }
        Play("back");
        Play("gone Pop_StageReady");
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// The first window on a screen of 1920 by 1080 and on one of 3840 by 2160 at a desktop scale of 2, in pixels of the
// window for each unit of the canvas.
constexpr float kWindowScales[] = {972.f / Screen::kCanvasSize.y, 1093.f / Screen::kCanvasSize.x};

// The columns of the picture where letters are drawn, the first and the last; none where it shows no letter. The
// bubble's paper is light, the letters dark, and its shadow, below the paper, mostly clear.
std::optional<std::pair<int, int>> InkedColumns(const Bitmap& picture) {
    constexpr int kOpaque = 200;
    constexpr int kDark = 160;
    std::optional<std::pair<int, int>> columns;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 pixel = picture.At(x, y);
            if (pixel.a < kOpaque || pixel.r > kDark) continue;
            columns = columns ? std::pair(std::min(columns->first, x), std::max(columns->second, x)) : std::pair(x, x);
        }
    }
    return columns;
}

TEST_F(TextRoomTest, WhatTheMascotSaysKeepsItsBubblesMarginInEveryWindow) {
    constexpr float kLeastMargin = 16;  // of the bubble's 20 on each side, less what a letter may stand out
    // Between the margins of the widest line: what a full-width stop or comma leaves blank of its letter's room.
    constexpr float kMostUneven = 16;
    const std::regex talk("_(new_)?tuto_.+");
    std::vector<std::string> keys;
    for (const auto& [key, text] :
         ReadLanguageFile(AsText(Resources::Read(Language::kCommonFile).value()), Language::English)) {
        if (std::regex_match(key, talk)) keys.push_back(key);
    }
    ASSERT_GT(keys.size(), 100u);
    const Ref<TalkBox> box = TalkBox::Create(&Scenes::Root());
    Node& bubble = *box->node->Find("speechBubble");
    for (const auto& part : bubble.Children()) {
        if (part->name != "txtSpeech") part->SetActive(false);  // its tail and the mark that it goes on
    }
    std::vector<std::string> faults;
    for (int language = 0; language < Language::Count; ++language) {
        DataMgr::ChangeLangauge(language, true);
        for (const std::string& key : keys) {
            box->SetTalk(DataMgr::GetString(key), false);
            box->ShowTalkBox(true);
            for (int frame = 0; frame < 30; ++frame) session.GetGame().Step(kFrame);
            for (const float scale : kWindowScales) {
                const Vec2i pixels = Vec2i(glm::round(bubble.Size() * scale));
                const Bitmap picture = Renderer::CaptureNode(bubble, pixels);
                const auto inked = InkedColumns(picture);
                ASSERT_TRUE(inked) << key;
                const float left = static_cast<float>(inked->first) / scale;
                const float right = static_cast<float>(pixels.x - 1 - inked->second) / scale;
                if (std::min(left, right) >= kLeastMargin && right - left <= kMostUneven) continue;
                faults.push_back(fmt::format("{} {} at {:.2f} pixels a unit: {:.1f} left, {:.1f} right: {:?}",
                                             Language::kCodes[language], key, scale, left, right,
                                             DataMgr::GetString(key)));
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

// A sentence that the bubble wraps takes the fewest lines that it can, as even as they go: it never ends in a word
// alone, or in Chinese and Japanese in a letter or two, under a full line. Phrases of Japanese stay whole, and so do
// the line breaks of the texts.
TEST_F(TextRoomTest, WhatTheMascotSaysEndsInNoLoneWord) {
    struct Case {
        int language;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {Language::Korean, "안녕 친구~ 타셀킨 세계에 온 걸 환영해!", {"안녕 친구~ 타셀킨 ", "세계에 온 걸 환영해!"}},
        {Language::Korean, "이번엔 숫자가 5인 블록을 연결해볼까?", {"이번엔 숫자가 5인 ", "블록을 연결해볼까?"}},
        {Language::Korean, "스피드, 아이템 월드가\n오픈되었습니다.", {"스피드, 아이템 월드가\n", "오픈되었습니다."}},
        {Language::English,
         "Now use the bombs to finish the picture!",
         {"Now use the bombs ", "to finish the picture!"}},
        {Language::English,
         "Finish a coin's line before its number reaches 0, and the coin is yours!",
         {"Finish a coin's line before ", "its number reaches 0, ", "and the coin is yours!"}},
        {Language::Vietnamese, "Để mình giới thiệu về bom len nhé!", {"Để mình giới thiệu ", "về bom len nhé!"}},
        {Language::TraditionalChinese,
         "嗨，朋友！歡迎來到 Tasselkin 的世界！",
         {"嗨，朋友！歡迎來到 ", "Tasselkin 的世界！"}},
        {Language::TraditionalChinese, "現在就活用毛線炸彈完成這幅畫吧！", {"現在就活用毛線炸彈", "完成這幅畫吧！"}},
        {Language::Japanese, "とぎれないようにつないでみよう！", {"とぎれないように", "つないでみよう！"}},
        {Language::Japanese, "ラインワールドの数字は2から始まるよ！", {"ラインワールドの", "数字は2から始まるよ！"}},
        {Language::Japanese,
         "数字が0になる前にそのラインをつなげば、ハートコインを集められるよ！",
         {"数字が0になる前にその", "ラインをつなげば、", "ハートコインを集められるよ！"}},
    };
    const Ref<TalkBox> box = TalkBox::Create(&Scenes::Root());
    Label& speech = *box->node->Find("txtSpeech")->Get<Label>();
    for (const Case& test : cases) {
        DataMgr::ChangeLangauge(test.language, true);
        box->SetTalk(test.text, false);
        EXPECT_EQ(LinesOf(speech, test.text), test.lines) << test.text;
    }
}

}  // namespace
