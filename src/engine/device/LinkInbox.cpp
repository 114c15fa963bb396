#include "engine/device/LinkInbox.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace fs = std::filesystem;

namespace {

constexpr double kSenderSeconds = 2;
constexpr int kPassSeconds = 5;
constexpr std::string_view kTaken = "ok\n";

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// False when the path does not fit in a socket address.
bool AddressOf(const fs::path& socketPath, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    const std::string& text = socketPath.native();
    if (text.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

fs::path SocketIn(const fs::path& folder) {
    return folder / "links";
}

// Of the process at the other end: the one that connected, or the one that listens.
bool FromThisUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

}  // namespace

LinkInbox::LinkInbox(const fs::path& folder, Received received)
    : address(SocketIn(folder)), received(std::move(received)) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Looked at through one descriptor, so that what is checked is what is changed.
    const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status{};
    if (!opened || fstat(opened.Get(), &status) != 0 || status.st_uid != getuid() ||
        fchmod(opened.Get(), S_IRWXU) != 0) {
        const std::string why =
            opened && status.st_uid != getuid() ? "it belongs to another user" : std::strerror(errno);
        throw Exposed(folder, why);
    }
    sockaddr_un socketAddress{};
    if (!AddressOf(address, socketAddress))
        throw std::runtime_error("The folder's name is too long: " + folder.string());

    // The storage's lock is ours, so a socket left here belongs to a game that has ended.
    fs::remove(address, ignored);
    listener = FileDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!listener ||
        bind(listener.Get(), reinterpret_cast<const sockaddr*>(&socketAddress), sizeof(socketAddress)) != 0 ||
        chmod(address.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(listener.Get(), SOMAXCONN) != 0) {
        throw std::runtime_error(
            fmt::format("Can't listen for links in {}: {}", folder.string(), std::strerror(errno)));
    }
}

LinkInbox::~LinkInbox() {
    std::error_code ignored;
    fs::remove(address, ignored);
}

void LinkInbox::Update() {
    Accept();
    std::erase_if(senders, [this](Sender& sender) { return !Read(sender); });
}

void LinkInbox::Accept() {
    for (;;) {
        FileDescriptor accepted(accept4(listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!accepted) return;
        if (!FromThisUser(accepted.Get())) continue;
        if (senders.size() >= kMostSenders) senders.erase(senders.begin());
        senders.push_back({std::move(accepted), {}, Now() + kSenderSeconds});
    }
}

bool LinkInbox::Read(Sender& sender) {
    char buffer[512];
    for (;;) {
        const ssize_t count = recv(sender.socket.Get(), buffer, sizeof(buffer), 0);
        if (count < 0) return (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) && Now() < sender.deadline;
        if (count == 0) return false;  // gone before the end of its line
        sender.line.append(buffer, static_cast<size_t>(count));
        const size_t end = sender.line.find('\n');
        if (end == std::string::npos) {
            if (sender.line.size() > kLongestLink) return false;
            continue;
        }
        const std::string link = sender.line.substr(0, end);
        if (link.empty() || link.size() > kLongestLink) return false;
        received(link);
        send(sender.socket.Get(), kTaken.data(), kTaken.size(), MSG_NOSIGNAL);
        return false;
    }
}

bool LinkInbox::Pass(const fs::path& folder, const std::string& link) {
    if (link.empty() || link.size() > kLongestLink || link.find('\n') != std::string::npos) return false;
    sockaddr_un socketAddress{};
    if (!AddressOf(SocketIn(folder), socketAddress)) return false;
    const FileDescriptor connection(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!connection) return false;
    const timeval patience{.tv_sec = kPassSeconds, .tv_usec = 0};
    setsockopt(connection.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    setsockopt(connection.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    // A socket of another user's in that place would take the player's invitations and coupons.
    if (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&socketAddress), sizeof(socketAddress)) != 0 ||
        !FromThisUser(connection.Get())) {
        return false;
    }
    const std::string line = link + '\n';
    if (send(connection.Get(), line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
        return false;
    std::string reply;
    char buffer[8];
    while (reply.size() < kTaken.size()) {
        const ssize_t count = recv(connection.Get(), buffer, sizeof(buffer), 0);
        if (count <= 0) break;
        reply.append(buffer, static_cast<size_t>(count));
    }
    return reply == kTaken;
}
