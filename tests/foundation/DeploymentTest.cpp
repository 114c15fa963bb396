#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "foundation/Deployment.h"
#include "tests/support/TemporaryFolder.h"

TEST(Deployment, IsReadBackAndAFaultyFileIsRefusedByName) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "deployment.json";
    const auto expectRefusal = [&](const char* fault) {
        const auto names = testing::AllOf(testing::HasSubstr("deployment.json"), testing::HasSubstr(fault));
        EXPECT_THAT([&] { Deployment::Load(file); }, testing::ThrowsMessage<std::runtime_error>(names));
    };
    expectRefusal("can't be read");
    Files::WriteText(file, "{");
    expectRefusal("parse error");

    Deployment deployment = Deployment::Development();
    deployment.cdnUrl = "http://example.com/";
    deployment.Save(file);
    expectRefusal("cdnUrl");

    deployment.cdnUrl = "https://example.com/";
    deployment.loginPort = 4000;
    deployment.Save(file);
    const Deployment loaded = Deployment::Load(file);
    EXPECT_EQ(loaded.loginPort, 4000);
    EXPECT_EQ(loaded.adUnitIds, deployment.adUnitIds);
    EXPECT_EQ(loaded.overlaySecret, deployment.overlaySecret);
}
