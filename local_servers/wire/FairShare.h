// How the servers share out their places among the users of this computer, so that no user can deny another: see
// "What a user can hold" in docs/servers.md. The servers of frames and the HTTP servers both admit by it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <variant>

#include <asio/ip/address.hpp>
#include <asio/ip/tcp.hpp>

#include "local_servers/wire/Network.h"

namespace servers {

/// Whom the limits on connections count a connection for: the user whose process connected or, where the system can't
/// say, the address that it connected from.
using Peer = std::variant<uint32_t, asio::ip::address>;

/// The peer at the other end of a connection that a listener took.
Peer PeerOf(const PeerUser& users, const asio::ip::tcp::socket& socket, const asio::ip::tcp::endpoint& remote);

/// Whether a new connection of `newcomer` may be held, where `held` counts what each peer holds now and `places` is
/// what may be held of all peers together. While fewer are held, it may; when all are, a peer that holds less than an
/// even share takes the place of the newest connection of a peer that holds the most, which `giveUp` closes (false
/// where that peer holds none that may be closed). A place is taken only from a peer that holds at least two more than
/// the newcomer, so that two peers never take one place from each other in turn. So no peer is held to less than an
/// even share by the others, however many connections they open.
bool TakeShare(std::map<Peer, std::size_t> held, const Peer& newcomer, std::size_t places,
               const std::function<bool(const Peer&)>& giveUp);

}  // namespace servers
