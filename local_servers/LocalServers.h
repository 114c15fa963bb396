// The content, login, game and battle servers of one world, on loopback ports chosen by the system. See
// docs/servers.md.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Deployment.h"

namespace servers {

class Account;
class ContentServer;
class Faults;
class LoginServer;
class Matchmaker;

class LocalServers {
public:
    struct Options {
        /// Gets the database, the certificate and the published pictures, and is theirs alone while they run.
        std::filesystem::path home;
        /// What is thrown as FolderLock::Held when other servers hold `home`; the servers' own words when empty.
        std::string inUseMessage;
        /// Holds the packer's resources/ and cdn/; the program's own folder when empty.
        std::filesystem::path packed;
        /// Milliseconds since the epoch; the system's clock when empty.
        std::function<int64_t()> clock;
        /// Times the connections' limits and reconnects, and only moves forward; the system's steady clock when empty.
        std::function<std::chrono::milliseconds()> steadyClock;
        /// Makes draws and uuids repeat from run to run. Keys and login codes never do.
        std::optional<uint64_t> seed;
        /// Which user holds the other end of a connection (see servers::PeerUser); the system says when empty.
        std::function<std::optional<uint32_t>(uint32_t peer, uint16_t peerPort, uint32_t local, uint16_t localPort)>
            peerUser;
    };

    /// Listens from here on, but only the content server answers by itself: call Start() once or Pump() every frame.
    /// Throws FolderLock::Held when other servers use the home, std::runtime_error when they can't be set up.
    explicit LocalServers(Options options);
    ~LocalServers();

    /// Leads a client to these servers.
    const Deployment& GetDeployment() const;

    /// Serves on a thread of its own until destroyed. Nothing below may be called afterwards.
    void Start();

    /// Answers what has arrived and does what is due by the clock, without waiting.
    void Pump();

    /// Changes or reads, in one transaction, the account that signed in last. Before anyone has, that is the account
    /// which the first new player will get. A signed-in client learns of a change at its next sign-in.
    void Arrange(const std::function<void(const Account&)>& action);

    ContentServer& Content();
    Faults& GetFaults();
    Matchmaker& GetMatchmaker();
    LoginServer& GetLoginServer();
    void CutConnections();
    /// While down, the login, game and battle servers keep their ports and refuse connections.
    void SetDown(bool down);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace servers
