/*
 * Stops and restarts the local servers on one home folder and checks that their ports, addresses
 * and frame key survive. It also checks that another home gets a different key, and that a port
 * taken in between is given up without moving the game port.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "engine/storage/FileDescriptor.h"
#include "tests/support/ServersTest.h"

namespace servers {
namespace {

using ServersRestart = ServersTest;

// Everything in a deployment that leads to the servers and lets a client speak to them.
std::tuple<std::string, int, int, int, std::string, std::string, std::string> Reach(const Deployment& deployment) {
    return {deployment.frameKey, deployment.loginPort,  deployment.gamePort,        deployment.battlePort,
            deployment.cdnUrl,   deployment.webPageUrl, deployment.trustedAuthority};
}

TEST_F(ServersRestart, ServersRestartedOnTheirHomeAreFoundWhereTheyWereWithTheKeyTheyHad) {
    client->SignIn();
    const auto before = Reach(localServers->GetDeployment());
    Restart();
    EXPECT_EQ(Reach(localServers->GetDeployment()), before);
    // The client was not made anew, so it still holds what it learned before the restart.
    client->SignIn();  // with the key of the first start
}

TEST_F(ServersRestart, EachHomeMakesAFrameKeyOfItsOwnThatOnlyItsUserCanRead) {
    const TemporaryFolder otherHome;
    const LocalServers other({.home = otherHome.path, .seed = 1});
    const std::string& key = localServers->GetDeployment().frameKey;
    EXPECT_THAT(key, testing::MatchesRegex("[A-Za-z0-9]{32}"));
    EXPECT_NE(other.GetDeployment().frameKey, key);

    struct stat status{};
    ASSERT_EQ(stat((home.path / "servers.json").c_str(), &status), 0);
    // The mask drops the file type bits: a regular file's 0100600 becomes 0600, read and write for
    // its owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

TEST_F(ServersRestart, APortThatAnotherProgramHasTakenMeanwhileIsLeftToIt) {
    const int loginPort = localServers->GetDeployment().loginPort;
    const int gamePort = localServers->GetDeployment().gamePort;
    // The servers must let go of their ports first, or the bind below would fail.
    localServers.reset();
    const FileDescriptor taken(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(loginPort))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // Binding is enough to hold the port without listening, and the descriptor keeps it until the
    // test ends.
    ASSERT_EQ(bind(taken.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    Restart();
    EXPECT_NE(localServers->GetDeployment().loginPort, loginPort);
    EXPECT_EQ(localServers->GetDeployment().gamePort, gamePort);
    client->SignIn();
}

}  // namespace
}  // namespace servers
