/*
 * Follows text from markup through layout to the label that shows it: which tags are taken out,
 * where lines break, when the font shrinks, and how carets map to bytes. A layout tries one
 * smaller line first unless told not to, then wraps, and overflows when neither is enough. A
 * translator set by a test is taken away again, as it refers to that test's local variable.
 */
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateParser.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Label.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TextLines.h"

namespace {

using LabelTest = EngineTest;

TEST(Markup, TakesOutOnlyTheTagsThatItKnows) {
    // The first closing color tag ends its span at 3, after abc; the size tag is never closed, so
    // its span runs to the end. The second closing color tag has nothing left to close and a size
    // of -1 is refused, so both stay as text.
    const Markup markup = Markup::Parse("a<color=#ff0000>b<size=42>c</color>d <b> 1<2 <size=-1></color>");
    EXPECT_EQ(markup.plain, "abcd <b> 1<2 <size=-1></color>");
    ASSERT_EQ(markup.spans.size(), 2u);
    EXPECT_EQ(markup.spans[0].end, 3u);
    EXPECT_EQ(markup.spans[1].end, markup.plain.size());
}

TEST_F(LabelTest, LinesAreAsHighInEveryScript) {
    Label* label = Templates::FromText("<Label fontSize='20'/>")->Get<Label>();
    // A line is 1.25 times its largest font size: 25 at size 20, and 50 for the line that holds
    // size 40, which with the next line makes 75.
    const std::pair<const char*, float> cases[] = {
        {"Yarn", 25}, {"털실 毛線 けいと Sợi 🧶", 25}, {"a\r\nb", 50}, {"a<size=40>b</size>\nc", 75}, {"\xFF", 25}};
    for (const auto& [text, height] : cases) {
        label->SetText(text);
        EXPECT_FLOAT_EQ(label->PreferredHeight(0), height) << text;
    }
}

TEST_F(LabelTest, WrapsThenShrinksThenOverflows) {
    Label* label = Templates::FromText("<Label text='A ball of soft yarn' fontSize='20'/>")->Get<Label>();
    const float width = label->PreferredWidth();
    EXPECT_FLOAT_EQ(label->PreferredHeight(width), 25);
    EXPECT_FLOAT_EQ(label->PreferredHeight(width * 0.7f), 50);

    // At 22 high the box is lower than one line of 25, so the text fits only with a smaller font.
    // Index 99 below lies past the end of the 19-byte text.
    label->node->SetSize({width * 0.7f, 22});
    EXPECT_FALSE(label->Overflows());
    EXPECT_LE(label->CaretAt(99).max.x, label->node->LocalRect().max.x);
    label->SetShrink(false);
    EXPECT_TRUE(label->Overflows());
    label->SetShrink(true);
    label->node->SetWidth(width * 0.3f);
    EXPECT_TRUE(label->Overflows());
}

TEST_F(LabelTest, TakesASnugBoxAsWideAsItsWidestLine) {
    Label* label =
        Templates::FromText("<Label text='A ball of soft yarn' fontSize='20' shrink='false'/>")->Get<Label>();
    const float width = label->PreferredWidth();
    EXPECT_EQ(label->SnugSize(width * 2), Vec2(width, 25));

    const Vec2 snug = label->SnugSize(width * 0.7f);
    EXPECT_LT(snug.x, width * 0.6f);  // its first line, "A ball of soft", is narrower than the box
    EXPECT_FLOAT_EQ(snug.y, 50);
    // The snug size must hold the same lines when it becomes the box; a hair too narrow would
    // break them anew.
    label->node->SetSize(snug);
    EXPECT_FALSE(label->Overflows());
}

TEST_F(LabelTest, BreaksJapaneseAndChineseBetweenPhrasesAfterTryingOneSmallerLine) {
    struct Case {
        std::string language;
        std::string text;
        float width;
        // Where it equals the starting size of 20, it rules out shrinking and the text has to
        // wrap.
        float minSize;
        std::vector<std::string> lines;
        float size;
    };
    // The row with a single long word shows the steps of shrinking: six letters about 20 wide take
    // 120, and after three steps of 0.94 the size is 16.6 and they take just under 100. After two
    // steps they would still take 106.
    const Case cases[] = {
        {"ja", "ステージ作成", 110, 20, {"ステージ", "作成"}, 20},
        {"ja", "ポーションをあげる", 150, 20, {"ポーションを", "あげる"}, 20},
        // ICU's phrases end inside these inflections: "ありま|すか", "くだ|さい".
        {"ja", "アイデアはありますか？", 180, 20, {"アイデアは", "ありますか？"}, 20},
        {"ja", "ぜひ聞かせてください。", 180, 20, {"ぜひ聞かせて", "ください。"}, 20},
        // ... and these compounds between their words: "再|挑戦", "安|心", "時間|制限".
        {"ja", "メダルには再挑戦できます。", 180, 20, {"メダルには", "再挑戦できます。"}, 20},
        {"ja", "回復するから安心してね。", 150, 20, {"回復するから", "安心してね。"}, 20},
        {"ja", "ラインワールドに時間制限はないから", 220, 20, {"ラインワールドに", "時間制限はないから"}, 20},
        {"ja",
         "ヤーンを全部集めるとコレクションが完成します。",
         270,
         12,
         {"ヤーンを全部集めると", "コレクションが完成します。"},
         20},
        {"zh", "所有毛線的等級都高於收藏時即可升級。", 190, 12, {"所有毛線的等級都", "高於收藏時即可", "升級。"}, 20},
        // A paragraph fills its lines: a phrase or word is kept whole only where that leaves a line at most two
        // letters short; a word of kanji or katakana, where that leaves it at most four. Its last line holds two
        // letters at least.
        {"ja",
         "ニックネームで人を傷つけてはいけません。そうした名前は変更されることがあります。",
         300,
         20,
         {"ニックネームで人を傷つけてはい", "けません。そうした名前は変更さ", "れることがあります。"},
         20},
        {"ja",
         "ラインワールドには時間制限はないから、ゆっくり考えて絵を完成させてね。",
         250,
         20,
         {"ラインワールドには", "時間制限はないから、ゆっ", "くり考えて絵を完成させ", "てね。"},
         20},
        {"zh",
         "所有毛線的等級都高於收藏時即可升級。收藏完成後可以獲得特別的獎勵。",
         190,
         20,
         {"所有毛線的等級都", "高於收藏時即可升", "級。收藏完成後可以", "獲得特別的獎勵。"},
         20},
        {"ja", "コレクション", 100, 12, {"コレクション"}, 20 * 0.94f * 0.94f * 0.94f},
        {"zh", "製作關卡", 30, 20, {"製", "作", "關", "卡"}, 20},  // no line holds a word
    };
    for (const Case& test : cases) {
        TextLayout::SetLanguage(test.language);
        // Room for six lines of 25, so the height never forces a smaller size.
        const TextLayout layout({.text = test.text, .size = 20, .minSize = test.minSize, .box = {test.width, 160}});
        EXPECT_EQ(LinesOf(layout, test.text), test.lines) << test.text;
        EXPECT_NEAR(layout.FontSize(), test.size, 0.01f) << test.text;
    }
    TextLayout::SetLanguage("en");
}

// A row's title that one smaller line would set apart from the titles of the rows beside it.
TEST_F(LabelTest, KeepsItsSizeOnTwoLinesWhenItIsNotToTryOneSmallerLine) {
    const std::string text = "Finish all of today's missions";
    // Two lines of 25 fit into the height of 52, so whether one line is tried first is what
    // decides the size.
    const TextSpec spec{.text = text, .size = 20, .minSize = 12, .box = {234, 52}, .align = TextAlign::Left};
    const TextLayout oneSmallerLine(spec);
    ASSERT_EQ(oneSmallerLine.LineCount(), 1);
    ASSERT_LT(oneSmallerLine.FontSize(), 20);

    TextSpec keepsItsSize = spec;
    keepsItsSize.oneLineFirst = false;
    const TextLayout twoLines(keepsItsSize);
    EXPECT_EQ(LinesOf(twoLines, text), (std::vector<std::string>{"Finish all of today's ", "missions"}));
    EXPECT_EQ(twoLines.FontSize(), 20);

    keepsItsSize.box.x = 60;  // still shrinks to fit where its size does not
    EXPECT_LT(TextLayout(keepsItsSize).FontSize(), 20);
}

TEST_F(LabelTest, FindsTheByteOfEachCaret) {
    Label* label = Templates::FromText("<Label text='a양b' size='200 40' align='left'/>")->Get<Label>();
    // The Korean letter takes three bytes, so no caret stands at 2 or 3.
    for (const int byte : {0, 1, 4, 5}) EXPECT_EQ(label->ByteAt(label->CaretAt(byte).Center()), byte);
}

TEST_F(LabelTest, AKeyFollowsTheLanguageUntilATextIsSet) {
    std::string language = "en";
    Label::SetTranslator([&](const std::string& key) { return language + key; });
    Label* keyed = Templates::FromText("<Label key='_ok' active='false'/>")->Get<Label>();
    Label* written = Clone(keyed);
    written->SetText("7");

    // The assignment happens before the call, and the translator holds the variable by reference,
    // so the label is translated anew with ja.
    Label::SetLanguage(language = "ja");
    EXPECT_EQ(keyed->Text(), "ja_ok");
    EXPECT_EQ(written->Text(), "7");
    Label::SetTranslator(nullptr);
}

TEST_F(LabelTest, ALabelBuiltAheadSpeaksTheLanguageOfWhenItIsShown) {
    std::string language = "en";
    Label::SetTranslator([&](const std::string& key) { return language + key; });
    const std::string xml = "<Label key='_cancel'/>";
    // Built while the language is en; the label taken from the same template below must not keep
    // that text.
    TemplateBuilder::Prebuild(TemplateParser::FromText(xml));

    Label::SetLanguage(language = "vi");
    EXPECT_EQ(Templates::FromText(xml)->Get<Label>()->Text(), "vi_cancel");
    Label::SetTranslator(nullptr);
}

}  // namespace
