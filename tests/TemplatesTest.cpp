/*
 * Validates each listed template outside parts/.
 */
#include "engine/core/Resources.h"
#include "tests/support/PlatformTest.h"

namespace {

using TemplatesTest = PlatformTest;

TEST_F(TemplatesTest, EveryTemplateBuilds) {
    const std::vector<std::string> files = Resources::List("ui");
    // With an empty list the loop would check nothing and pass.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path file : files) {
        const std::string path = file.lexically_relative("ui").replace_extension();
        if (!path.starts_with("parts/")) EXPECT_NO_THROW(Templates::Validate(path)) << path;
    }
}

}  // namespace
