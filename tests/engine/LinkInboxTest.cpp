#include <future>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "engine/device/LinkInbox.h"
#include "tests/support/TemporaryFolder.h"

using testing::ElementsAre;

namespace {

// Passes a link from another thread, as a second start of the game would, while this one takes its turns.
bool PassWhileListening(LinkInbox& inbox, const std::filesystem::path& folder, const std::string& link) {
    std::future<bool> passed = std::async(std::launch::async, [&] { return LinkInbox::Pass(folder, link); });
    while (passed.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) inbox.Update();
    return passed.get();
}

// A client that connects and stays silent.
FileDescriptor ConnectSilently(const std::filesystem::path& folder) {
    FileDescriptor connection(socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string path = folder / "links";
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    EXPECT_EQ(connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    return connection;
}

}  // namespace

TEST(LinkInboxTest, ALinkReachesTheRunningGameInAPrivateFolderAndNoneListensOnceItEnds) {
    TemporaryFolder home;
    const std::filesystem::path folder = home.path / "runtime";
    const std::string coupon = "tasselkin://open?type=coupon&code=SPRING";
    std::vector<std::string> links;
    {
        LinkInbox inbox(folder, [&](const std::string& link) { links.push_back(link); });
        struct stat status{};
        ASSERT_EQ(stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);

        const FileDescriptor silent = ConnectSilently(folder);  // is not waited for
        EXPECT_TRUE(PassWhileListening(inbox, folder, coupon));
        EXPECT_FALSE(LinkInbox::Pass(folder, std::string(LinkInbox::kLongestLink + 1, 'x')));
        EXPECT_FALSE(LinkInbox::Pass(folder, "tasselkin://one\ntasselkin://two"));
    }
    EXPECT_THAT(links, ElementsAre(coupon));
    EXPECT_FALSE(LinkInbox::Pass(folder, coupon));
}

TEST(LinkInboxTest, AGameThatStartsAfterACrashListensWhereTheOldSocketWas) {
    TemporaryFolder home;
    std::vector<std::string> links;
    auto crashed = std::make_unique<LinkInbox>(home.path, [](const std::string&) {});
    const std::filesystem::path socketFile = home.path / "links";
    crashed.reset();
    // What a killed game leaves behind: a socket file that nothing listens on.
    {
        FileDescriptor stale(socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{.sun_family = AF_UNIX};
        socketFile.native().copy(address.sun_path, sizeof(address.sun_path) - 1);
        ASSERT_EQ(bind(stale.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    EXPECT_FALSE(LinkInbox::Pass(home.path, "tasselkin://?code=1"));

    LinkInbox inbox(home.path, [&](const std::string& link) { links.push_back(link); });
    EXPECT_TRUE(PassWhileListening(inbox, home.path, "tasselkin://?code=1"));
    EXPECT_THAT(links, ElementsAre("tasselkin://?code=1"));
}
