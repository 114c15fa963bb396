/*
 * Asks the kernel over netlink which user owns a TCP socket, named by the addresses and ports of
 * both its ends. OwnerOfPeer reads the two ends of a connected socket and passes them on swapped,
 * so that the question is about the other side. A failure at any step gives no owner, so callers
 * have to take an empty result as unknown.
 */
#include "engine/network/SocketOwner.h"

#include <array>
#include <cstring>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

#include "engine/storage/FileDescriptor.h"

std::optional<uint32_t> OwnerOfSocket(uint32_t address, uint16_t port, uint32_t peer, uint16_t peerPort) {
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
    // Ports and addresses stay in network order, as sockaddr_in holds them and as the kernel
    // expects them.
    question.request.id.idiag_sport = port;
    question.request.id.idiag_dport = peerPort;
    question.request.id.idiag_src[0] = address;
    question.request.id.idiag_dst[0] = peer;
    // The kernel's cookie for this socket is not known, so the lookup has to go without one.
    question.request.id.idiag_cookie[0] = question.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{.nl_family = AF_NETLINK};
    if (sendto(diagnosis.Get(), &question, sizeof question, 0, reinterpret_cast<const sockaddr*>(&kernel),
               sizeof kernel) != static_cast<ssize_t>(sizeof question)) {
        return std::nullopt;
    }

    alignas(nlmsghdr) std::array<char, 8192> answer{};
    const ssize_t size = recv(diagnosis.Get(), answer.data(), answer.size(), 0);
    // The cast keeps the comparison signed: the -1 of a timeout would otherwise become a huge
    // number and pass.
    if (size < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(inet_diag_msg)))) return std::nullopt;
    nlmsghdr header{};
    std::memcpy(&header, answer.data(), sizeof header);
    // An error answer, as for a socket that does not exist, carries another type and ends here.
    if (header.nlmsg_type != SOCK_DIAG_BY_FAMILY || header.nlmsg_len > static_cast<uint32_t>(size) ||
        header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
        return std::nullopt;
    }
    inet_diag_msg found{};
    std::memcpy(&found, answer.data() + NLMSG_HDRLEN, sizeof found);
    // The kernel may find the socket by its addresses alone; make sure that it is the one asked for.
    if (found.id.idiag_src[0] != address || found.id.idiag_sport != port || found.id.idiag_dst[0] != peer ||
        found.id.idiag_dport != peerPort) {
        return std::nullopt;
    }
    return found.idiag_uid;
}

std::optional<uint32_t> OwnerOfPeer(int connected) {
    sockaddr_in own{};
    sockaddr_in peer{};
    socklen_t size = sizeof own;
    if (getsockname(connected, reinterpret_cast<sockaddr*>(&own), &size) != 0 || own.sin_family != AF_INET) {
        return std::nullopt;
    }
    // getsockname has written to the size, so it is set again.
    size = sizeof peer;
    if (getpeername(connected, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET ||
        (ntohl(peer.sin_addr.s_addr) >> 24) != IN_LOOPBACKNET) {
        return std::nullopt;
    }
    // The peer's own socket: its source is the peer.
    return OwnerOfSocket(peer.sin_addr.s_addr, peer.sin_port, own.sin_addr.s_addr, own.sin_port);
}
