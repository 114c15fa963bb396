#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateParser.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Label.h"
#include "tests/support/EngineTest.h"

namespace {

using LabelTest = EngineTest;

TEST(Markup, TakesOutOnlyTheTagsThatItKnows) {
    const Markup markup = Markup::Parse("a<color=#ff0000>b<size=42>c</color>d <b> 1<2 <size=-1></color>");
    EXPECT_EQ(markup.plain, "abcd <b> 1<2 <size=-1></color>");
    ASSERT_EQ(markup.spans.size(), 2u);
    EXPECT_EQ(markup.spans[0].end, 3u);
    EXPECT_EQ(markup.spans[1].end, markup.plain.size());
}

TEST_F(LabelTest, LinesAreAsHighInEveryScript) {
    Label* label = Templates::FromText("<Label fontSize='20'/>")->Get<Label>();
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

    label->node->SetSize({width * 0.7f, 22});
    EXPECT_FALSE(label->Overflows());
    EXPECT_LE(label->CaretAt(99).max.x, label->node->LocalRect().max.x);
    label->SetShrink(false);
    EXPECT_TRUE(label->Overflows());
    label->SetShrink(true);
    label->node->SetWidth(width * 0.3f);
    EXPECT_TRUE(label->Overflows());
}

TEST_F(LabelTest, FindsTheByteOfEachCaret) {
    Label* label = Templates::FromText("<Label text='a양b' size='200 40' align='left'/>")->Get<Label>();
    for (const int byte : {0, 1, 4, 5}) EXPECT_EQ(label->ByteAt(label->CaretAt(byte).Center()), byte);
}

TEST_F(LabelTest, AKeyFollowsTheLanguageUntilATextIsSet) {
    std::string language = "en";
    Label::SetTranslator([&](const std::string& key) { return language + key; });
    Label* keyed = Templates::FromText("<Label key='_ok' active='false'/>")->Get<Label>();
    Label* written = Clone(keyed);
    written->SetText("7");

    Label::SetLanguage(language = "ja");
    EXPECT_EQ(keyed->Text(), "ja_ok");
    EXPECT_EQ(written->Text(), "7");
    Label::SetTranslator(nullptr);
}

TEST_F(LabelTest, ALabelBuiltAheadSpeaksTheLanguageOfWhenItIsShown) {
    std::string language = "en";
    Label::SetTranslator([&](const std::string& key) { return language + key; });
    const std::string xml = "<Label key='_cancel'/>";
    TemplateBuilder::Prebuild(TemplateParser::FromText(xml));

    Label::SetLanguage(language = "vi");
    EXPECT_EQ(Templates::FromText(xml)->Get<Label>()->Text(), "vi_cancel");
    Label::SetTranslator(nullptr);
}

}  // namespace
