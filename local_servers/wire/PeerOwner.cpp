#include "local_servers/wire/PeerOwner.h"

#include <array>
#include <cstring>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

#include "engine/storage/FileDescriptor.h"

namespace servers {

std::optional<uint32_t> OwnerOfPeer(uint32_t peer, uint16_t peerPort, uint32_t local, uint16_t localPort) {
    const FileDescriptor diagnosis(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (!diagnosis) return std::nullopt;
    // The kernel answers at once; this only bounds a system that does not answer at all.
    const timeval patience{.tv_sec = 0, .tv_usec = 200'000};
    setsockopt(diagnosis.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } question{};
    question.header = {.nlmsg_len = sizeof question, .nlmsg_type = SOCK_DIAG_BY_FAMILY, .nlmsg_flags = NLM_F_REQUEST};
    question.request.sdiag_family = AF_INET;
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = ~0U;
    // The peer's own socket: its source is the peer.
    question.request.id.idiag_sport = peerPort;
    question.request.id.idiag_dport = localPort;
    question.request.id.idiag_src[0] = peer;
    question.request.id.idiag_dst[0] = local;
    question.request.id.idiag_cookie[0] = question.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{.nl_family = AF_NETLINK};
    if (sendto(diagnosis.Get(), &question, sizeof question, 0, reinterpret_cast<const sockaddr*>(&kernel),
               sizeof kernel) != static_cast<ssize_t>(sizeof question)) {
        return std::nullopt;
    }

    alignas(nlmsghdr) std::array<char, 8192> answer{};
    const ssize_t size = recv(diagnosis.Get(), answer.data(), answer.size(), 0);
    if (size < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(inet_diag_msg)))) return std::nullopt;
    nlmsghdr header{};
    std::memcpy(&header, answer.data(), sizeof header);
    if (header.nlmsg_type != SOCK_DIAG_BY_FAMILY || header.nlmsg_len > static_cast<uint32_t>(size) ||
        header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
        return std::nullopt;
    }
    inet_diag_msg found{};
    std::memcpy(&found, answer.data() + NLMSG_HDRLEN, sizeof found);
    // The kernel may find the socket by its addresses alone; make sure that it is the one asked for.
    if (found.id.idiag_src[0] != peer || found.id.idiag_sport != peerPort || found.id.idiag_dst[0] != local ||
        found.id.idiag_dport != localPort) {
        return std::nullopt;
    }
    return found.idiag_uid;
}

}  // namespace servers
