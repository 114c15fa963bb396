/*
 * Checks that a label bound to a string key is rewritten at each change of language, until
 * SetString gives it a text of its own.
 */
#include "data/DataMgr.h"
#include "tests/support/PlatformTest.h"
#include "ui/widgets/Translater.h"

namespace {

class TranslaterTest : public PlatformTest {
protected:
    TranslaterTest() { DataMgr::ChangeLangauge(Language::English); }
    ~TranslaterTest() override { DataMgr::RuntimeInitializeOnLoad(); }
};

TEST_F(TranslaterTest, AKeyFollowsTheLanguageUntilAPlainTextReplacesIt) {
    Node* node = Templates::FromText(R"(<Label with="Translater" stringKey="_loading_tip"/>)");
    const Label* label = node->Get<Label>();
    EXPECT_EQ(label->Text(), "Tip");
    DataMgr::ChangeLangauge(Language::Vietnamese);
    EXPECT_EQ(label->Text(), "Mẹo");

    // Plain text drops the key; otherwise the change back to English would bring "Tip" again.
    node->Get<Translater>()->SetString("12m 40s");
    DataMgr::ChangeLangauge(Language::English);
    EXPECT_EQ(label->Text(), "12m 40s");
}

}  // namespace
