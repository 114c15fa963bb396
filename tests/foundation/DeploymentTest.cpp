/*
 * Checks how a deployment is written to a file, read back and validated, how its servers' identity
 * is derived, and how the current deployment follows a file that changed on disk. The tests start
 * from Deployment::Development and alter single members, so that each result can be traced to one
 * difference. The current deployment is shared by the whole process, together with the file passed
 * to SetCurrent, against which the Follow calls compare it.
 */
#include <functional>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "foundation/Deployment.h"
#include "tests/support/TemporaryFolder.h"

TEST(Deployment, IsReadBackAndAFaultyFileIsRefusedByName) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "deployment.json";
    // The message has to name both the file and the fault, so that a reader of the error knows
    // where to look. The first call runs before the file exists.
    const auto expectRefusal = [&](const char* fault) {
        const auto names = testing::AllOf(testing::HasSubstr("deployment.json"), testing::HasSubstr(fault));
        EXPECT_THAT([&] { Deployment::Load(file); }, testing::ThrowsMessage<std::runtime_error>(names));
    };
    expectRefusal("can't be read");
    Files::WriteText(file, "{");
    expectRefusal("parse error");

    Deployment deployment = Deployment::Development();
    deployment.cdnUrl = "http://example.com/";
    // Save accepts the address as it is; the refusal comes from Load.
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

// Another identity is another account: whatever may lead a sign-in elsewhere changes it, and nothing else does.
TEST(Deployment, TheServersIdentityChangesWithWhatLeadsASignInAndWithNothingElse) {
    // A true in the table means that the change must give another identity, a false that the
    // identity must stay the same.
    const Deployment deployment = Deployment::Development();
    for (const auto& [what, change, isOtherServers] :
         std::vector<std::tuple<const char*, std::function<void(Deployment&)>, bool>>{
             {"the login address", [](Deployment& other) { other.loginV4Address = "127.0.0.2"; }, true},
             {"the login host", [](Deployment& other) { other.loginV6Address = "::2"; }, true},
             {"the login port", [](Deployment& other) { other.loginPort = 4001; }, true},
             {"the content server", [](Deployment& other) { other.cdnUrl = "https://127.0.0.1:4002/"; }, true},
             {"the redirection", [](Deployment& other) { other.cdnByPassUrl = "https://127.0.0.1:4003/x"; }, true},
             {"the trusted authority", [](Deployment& other) { other.trustedAuthority = "PEM"; }, true},
             {"the game port", [](Deployment& other) { other.gamePort = 4004; }, false},
             {"the page server", [](Deployment& other) { other.webPageUrl = "http://127.0.0.1:4005/"; }, false},
             {"the label", [](Deployment& other) { other.serverLabel = "Elsewhere"; }, false}}) {
        // A fresh copy for each case keeps the changes from adding up.
        Deployment other = deployment;
        change(other);
        EXPECT_EQ(other.ServersIdentity() != deployment.ServersIdentity(), isOtherServers) << what;
    }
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
    // FollowMovedServers returns the identity that was current before the move, or nullopt when no
    // servers were followed, so this value is what a successful call must return.
    const std::string before = deployment.ServersIdentity();
    EXPECT_EQ(Deployment::FollowMovedServers(), std::nullopt) << "they are where they were";

    // The login port and the content server both differ from the current ones, so each case below
    // would be followed if its one obstacle were absent.
    Deployment moved = deployment;
    moved.loginPort = 4101;
    moved.cdnUrl = "https://127.0.0.1:4100/";
    // The first two cases keep the mode at 0600, so the changed key or authority alone stands in
    // the way. The third changes nothing in the contents, and its 0622 lets the group and others
    // write.
    for (const auto& [what, change, mode] :
         std::vector<std::tuple<const char*, std::function<void(Deployment&)>, unsigned>>{
             {"another frame key", [](Deployment& other) { other.frameKey = std::string(32, 'x'); }, 0600},
             {"another authority", [](Deployment& other) { other.trustedAuthority = "PEM"; }, 0600},
             {"a file that others may write", [](Deployment&) {}, 0622}}) {
        SCOPED_TRACE(what);
        Deployment other = moved;
        change(other);
        other.Save(file);
        // The mode is set after Save, so that it is the one in force when the file is looked at.
        std::filesystem::permissions(file, std::filesystem::perms(mode));
        EXPECT_EQ(Deployment::FollowMovedServers(), std::nullopt);
        // A refused file must leave the current deployment untouched, not just return nullopt.
        EXPECT_EQ(Deployment::Current().loginPort, 4001);
    }

    // Those that moved alone, each where the others stayed, are followed too.
    for (const auto& [what, change] : std::vector<std::pair<const char*, std::function<void(Deployment&)>>>{
             {"the game server", [](Deployment& other) { other.gamePort = 4102; }},
             {"the battle server", [](Deployment& other) { other.battlePort = 4103; }}}) {
        SCOPED_TRACE(what);
        // Goes back to the original servers, so that the second case does not start from the first
        // one's move.
        Deployment::SetCurrent(deployment, file);
        Deployment alone = deployment;
        change(alone);
        // No mode is set here although the last case above left the file at 0622, so being
        // followed also depends on Save leaving an accepted mode.
        alone.Save(file);
        // The game port is no part of the identity, so a returned value tells that servers were
        // followed, not that the identity became another.
        EXPECT_EQ(Deployment::FollowMovedServers(), before);
        EXPECT_EQ(Deployment::Current().gamePort, alone.gamePort);
        EXPECT_EQ(Deployment::Current().battlePort, alone.battlePort);
    }
    Deployment::SetCurrent(deployment, file);
    Deployment pagesAlone = deployment;
    pagesAlone.webPageUrl = "http://127.0.0.1:4104/";
    pagesAlone.forumKoreanUrl = pagesAlone.forumWorldwideUrl = "http://127.0.0.1:4104/forum";
    pagesAlone.Save(file);
    // Takes over the addresses of the pages without a look at the servers' result.
    Deployment::FollowMovedPages();
    EXPECT_EQ(Deployment::Current().webPageUrl, pagesAlone.webPageUrl);
    EXPECT_EQ(Deployment::Current().forumWorldwideUrl, pagesAlone.forumWorldwideUrl);
    pagesAlone.webPageUrl = "http://127.0.0.1:4105/";
    pagesAlone.Save(file);
    // The call returns nullopt and yet takes over the new page address, so nullopt does not mean
    // that the current deployment is unchanged.
    EXPECT_EQ(Deployment::FollowMovedServers(), std::nullopt) << "the others are where they were";
    EXPECT_EQ(Deployment::Current().webPageUrl, pagesAlone.webPageUrl);
    EXPECT_EQ(Deployment::Current().loginPort, 4001);

    Deployment::SetCurrent(deployment, file);
    moved.Save(file);
    std::filesystem::permissions(file, std::filesystem::perms(0600));
    // The same move that was refused three times above is followed once the keys match and the
    // mode is 0600. What is returned is the old identity, while Current already has the new one.
    EXPECT_EQ(Deployment::FollowMovedServers(), before);
    EXPECT_EQ(Deployment::Current().loginPort, 4101);
    EXPECT_EQ(Deployment::Current().cdnUrl, "https://127.0.0.1:4100/");
    EXPECT_EQ(Deployment::Current().ServersIdentity(), moved.ServersIdentity());
    EXPECT_NE(moved.ServersIdentity(), before);
    // Puts the shared deployment back, as the temporary folder with the file goes away at the end
    // of this test.
    Deployment::SetCurrent(Deployment::Development());
}
