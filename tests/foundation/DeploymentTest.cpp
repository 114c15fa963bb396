#include <functional>
#include <tuple>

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
    deployment.frameKey = std::string(32, 'k');
    deployment.Save(file);
    const Deployment loaded = Deployment::Load(file);
    EXPECT_EQ(loaded.loginPort, 4000);
    EXPECT_EQ(loaded.adUnitIds, deployment.adUnitIds);
    EXPECT_EQ(loaded.overlaySecret, deployment.overlaySecret);
}

TEST(Deployment, ServersThatMovedAreFollowedOnlyByTheirOwnFileAndKeys) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "deployment.json";
    Deployment deployment = Deployment::Development();
    deployment.cdnUrl = "https://127.0.0.1:4000/";
    deployment.loginPort = 4001;
    deployment.frameKey = std::string(32, 'k');
    deployment.Save(file);
    Deployment::SetCurrent(deployment, file);
    const std::string before = deployment.ServersIdentity();
    EXPECT_EQ(Deployment::FollowMovedServers(), std::nullopt) << "they are where they were";

    Deployment moved = deployment;
    moved.loginPort = 4101;
    moved.cdnUrl = "https://127.0.0.1:4100/";
    for (const auto& [what, change, mode] :
         std::vector<std::tuple<const char*, std::function<void(Deployment&)>, unsigned>>{
             {"another frame key", [](Deployment& other) { other.frameKey = std::string(32, 'x'); }, 0600},
             {"another authority", [](Deployment& other) { other.trustedAuthority = "PEM"; }, 0600},
             {"a file that others may write", [](Deployment&) {}, 0622}}) {
        SCOPED_TRACE(what);
        Deployment other = moved;
        change(other);
        other.Save(file);
        std::filesystem::permissions(file, std::filesystem::perms(mode));
        EXPECT_EQ(Deployment::FollowMovedServers(), std::nullopt);
        EXPECT_EQ(Deployment::Current().loginPort, 4001);
    }

    moved.Save(file);
    std::filesystem::permissions(file, std::filesystem::perms(0600));
    EXPECT_EQ(Deployment::FollowMovedServers(), before);
    EXPECT_EQ(Deployment::Current().loginPort, 4101);
    EXPECT_EQ(Deployment::Current().cdnUrl, "https://127.0.0.1:4100/");
    EXPECT_EQ(Deployment::Current().ServersIdentity(), moved.ServersIdentity());
    EXPECT_NE(moved.ServersIdentity(), before);
    Deployment::SetCurrent(Deployment::Development());
}
