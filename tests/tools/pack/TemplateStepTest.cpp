#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/pack/PackStep.h"

namespace {

TEST(TemplateStep, NamesTheFileAndLineOfABrokenTemplate) {
    const TemporaryFolder root;
    Files::WriteText(root.path / "content/ui/Pop_A.xml", "<Pop_A>\n  <Label name='txt'>\n</Pop_A>\n");
    const pack::Folders folders{root.path / "content", root.path / "out", root.path / "cdn", root.path / "scratch"};
    EXPECT_THAT([&] { pack::PackStep::All().at("templates")(folders); },
                testing::ThrowsMessage<pack::ContentError>(testing::HasSubstr("ui/Pop_A.xml:3: ")));
}

}  // namespace
