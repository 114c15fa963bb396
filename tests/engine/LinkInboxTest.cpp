/*
 * Checks how a link handed to a second start of the game reaches the one already running, through
 * a Unix domain socket called "links" in a given folder. LinkInbox listens there and gives links
 * to its callback while Update is called; the static Pass is the sending side and tells whether
 * the link was taken. The helpers play other senders, or run Pass on a second thread while this
 * one keeps calling Update. The last tests turn to who owns the folder or the socket, and partly
 * need the superuser, who alone can act as someone else.
 */
#include <cstdlib>
#include <future>
#include <optional>

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/LinkInbox.h"
#include "engine/storage/Storage.h"
#include "tests/support/TemporaryFolder.h"

using testing::ElementsAre;

namespace {

// Passes a link from another thread, as a second start of the game would, while this one takes its turns.
bool PassWhileListening(LinkInbox& inbox, const std::filesystem::path& folder, const std::string& link) {
    // The launch policy matters: a deferred task would not start by itself, and the loop below
    // would wait for it for ever. The references stay valid because the function returns only
    // after the task is done.
    std::future<bool> passed = std::async(std::launch::async, [&] { return LinkInbox::Pass(folder, link); });
    while (passed.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) inbox.Update();
    return passed.get();
}

// A client that connects and stays silent.
FileDescriptor ConnectSilently(const std::filesystem::path& folder) {
    FileDescriptor connection(socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string path = folder / "links";
    // The address starts zeroed and its last byte is left alone, so the path stays terminated; a
    // longer path would be cut.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    // This succeeds once the connection is queued, before the inbox has accepted it in an Update.
    EXPECT_EQ(connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    return connection;
}

/// Whether the inbox has closed the connection, taking its turns for a moment at most.
bool ClosedSoon(LinkInbox& inbox, const FileDescriptor& connection) {
    for (int turn = 0; turn < 50; ++turn) {
        inbox.Update();
        // Only the other side's closing is asked for, so bytes waiting to be read do not count as
        // closed. With one millisecond a turn, the fifty turns take about 50 ms when nothing
        // happens.
        pollfd watched{.fd = connection.Get(), .events = POLLRDHUP};
        if (poll(&watched, 1, 1) == 1) return true;
    }
    return false;
}

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value.c_str(), 1);
    }
    ~Setting() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    // Without a value the variable did not exist before and is removed again.
    std::optional<std::string> before;
};

}  // namespace

TEST(LinkInboxTest, ALinkReachesTheRunningGameInAPrivateFolderAndNoneListensOnceItEnds) {
    TemporaryFolder home;
    const std::filesystem::path folder = home.path / "runtime";
    const std::string coupon = "tasselkin://open?type=coupon&code=SPRING";
    std::vector<std::string> links;
    {
        LinkInbox inbox(folder, [&](const std::string& link) { links.push_back(link); });
        struct stat status{};
        // The folder did not exist before, so the inbox made it. The mask drops the file type and
        // keeps the permission bits.
        ASSERT_EQ(stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);

        const FileDescriptor silent = ConnectSilently(folder);  // is not waited for
        EXPECT_TRUE(PassWhileListening(inbox, folder, coupon));
        // Nothing calls Update during these two, so the refusals cannot rest on the inbox's
        // answer. The first link is one byte over the limit; the second holds a line break, which
        // ends a link on the socket.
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
    // The inbox has to take its socket file with it, or the bind below would fail on a path
    // already in use.
    crashed.reset();
    // What a killed game leaves behind: a socket file that nothing listens on.
    {
        // Closing a bound socket leaves its file in place. Pass then finds nobody behind it, and
        // the next inbox has to clear the file away before it can bind there.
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

TEST(LinkInboxTest, ALineLongerThanALinkIsCutOffAndNeverDelivered) {
    TemporaryFolder home;
    std::vector<std::string> links;
    LinkInbox inbox(home.path, [&](const std::string& link) { links.push_back(link); });
    const std::string tooLong(LinkInbox::kLongestLink + 904, 'x');
    // Without a line end, the inbox must give up before the line is complete; with one, it must
    // not take the finished line for a link.
    for (const std::string& sent : {tooLong, tooLong + "\n"}) {
        const FileDescriptor connection = ConnectSilently(home.path);
        // Nobody reads while this sends, so the text has to fit into the socket's buffer.
        // MSG_NOSIGNAL turns a closed connection into an error instead of a signal that ends the
        // process.
        ASSERT_EQ(send(connection.Get(), sent.data(), sent.size(), MSG_NOSIGNAL), static_cast<ssize_t>(sent.size()));
        EXPECT_TRUE(ClosedSoon(inbox, connection)) << sent.size();
    }
    EXPECT_THAT(links, testing::IsEmpty());
}

TEST(LinkInboxTest, ACrowdOfSilentSendersHoldsFewDescriptorsAndALinkStillComes) {
    TemporaryFolder home;
    std::vector<std::string> links;
    LinkInbox inbox(home.path, [&](const std::string& link) { links.push_back(link); });
    std::vector<FileDescriptor> crowd;
    // Eight more than the inbox keeps. No Update runs in this loop, so the whole crowd waits in
    // the socket's queue at first.
    for (size_t i = 0; i < LinkInbox::kMostSenders + 8; ++i) crowd.push_back(ConnectSilently(home.path));
    // The oldest sender gives way and the newest stays, which leaves a real link a way in even
    // when all places are taken.
    EXPECT_TRUE(ClosedSoon(inbox, crowd.front()));
    EXPECT_FALSE(ClosedSoon(inbox, crowd.back()));
    EXPECT_TRUE(PassWhileListening(inbox, home.path, "tasselkin://?code=2"));
    EXPECT_THAT(links, ElementsAre("tasselkin://?code=2"));
}

TEST(LinkInboxTest, ARuntimeFolderThatOthersMayChangeIsNotUsed) {
    TemporaryFolder place;
    // The folder fallen back to lies under this one, so it is kept within the test's own place.
    const Setting data("XDG_DATA_HOME", place.path / "data");
    const std::filesystem::path runtime = place.path / "runtime";
    std::filesystem::create_directory(runtime);
    const Setting runtimeSetting("XDG_RUNTIME_DIR", runtime);
    // Set outright, since the mode of a new folder also depends on the process's umask.
    ASSERT_EQ(chmod(runtime.c_str(), S_IRWXU), 0);
    EXPECT_EQ(Storage::RuntimeFolderOf({}), runtime / "tasselkin");
    ASSERT_EQ(chmod(runtime.c_str(), 01777), 0);  // as a shared folder of the system is
    EXPECT_EQ(Storage::RuntimeFolderOf({}), place.path / "data" / "tasselkin" / "runtime");

    // Nor is one closed to all but its owner, who is someone else: what the superuser may still open is not the user's.
    // Only the superuser can give a folder away.
    if (getuid() == 0) {
        constexpr uid_t kStranger = 4242;  // no one's
        // Private again, so that the owner is the only thing wrong with it.
        ASSERT_EQ(chmod(runtime.c_str(), S_IRWXU), 0);
        ASSERT_EQ(chown(runtime.c_str(), kStranger, kStranger), 0);
        EXPECT_EQ(Storage::RuntimeFolderOf({}), place.path / "data" / "tasselkin" / "runtime");
        EXPECT_THROW(LinkInbox(runtime, [](const std::string&) {}), LinkInbox::Exposed);
    }

    // Nor is a folder that leads elsewhere.
    std::filesystem::create_directory_symlink(place.path, place.path / "elsewhere");
    // The target is a temporary folder like those the other tests listen in; the link to it is
    // what is refused.
    EXPECT_THROW(LinkInbox(place.path / "elsewhere", [](const std::string&) {}), LinkInbox::Exposed);
}

TEST(LinkInboxTest, ALinkIsGivenToNoListenerOfAnotherUser) {
    if (getuid() != 0) GTEST_SKIP() << "only the superuser can listen as another user";
    TemporaryFolder shared;
    ASSERT_EQ(chmod(shared.path.c_str(), 01777), 0);
    const std::filesystem::path folder = shared.path / "tasselkin";
    sockaddr_un address{.sun_family = AF_UNIX};
    (folder / "links").native().copy(address.sun_path, sizeof(address.sun_path) - 1);
    // The child writes here once it listens, so that Pass does not run before there is a socket to
    // find.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t stranger = fork();
    if (stranger == 0) {
        // Another user makes the folder and a socket in it, open to all, and waits for what comes.
        const uid_t nobody = 65534;
        // The group goes first: once the user is no longer root, the group could not be changed.
        // The child leaves by _exit, so the test's own cleanup does not run twice.
        if (setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0) _exit(2);
        umask(0);
        mkdir(folder.c_str(), 0777);
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || listen(listener, 4)) {
            _exit(3);
        }
        write(ready[1], "r", 1);
        // Returns only when something connects, and the parent waits for this process: the test
        // counts on Pass connecting before it refuses. If Pass then closes without sending, recv
        // gives 0 and the exit code is 0.
        const int taken = accept(listener, nullptr, nullptr);
        char buffer[64];
        _exit(taken >= 0 && recv(taken, buffer, sizeof(buffer), 0) > 0 ? 1 : 0);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_FALSE(LinkInbox::Pass(folder, "tasselkin://open?type=coupon&code=SPRING"));
    int status = 0;
    waitpid(stranger, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the stranger read the link";
    close(ready[0]);
    close(ready[1]);
}
