/*
 * Finds out whom a connection counts for, and decides from the counts per peer whether a newcomer
 * gets a place, if need be another's.
 */
#include "local_servers/wire/FairShare.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <arpa/inet.h>

namespace servers {

Peer PeerOf(const PeerUser& users, const asio::ip::tcp::socket& socket, const asio::ip::tcp::endpoint& remote) {
    asio::error_code error;
    const asio::ip::tcp::endpoint local = socket.local_endpoint(error);
    if (!error && remote.address().is_v4() && local.address().is_v4()) {
        // The lookup takes addresses and ports in network byte order, the remote end first.
        const auto owner = users(htonl(remote.address().to_v4().to_uint()), htons(remote.port()),
                                 htonl(local.address().to_v4().to_uint()), htons(local.port()));
        if (owner) return *owner;
    }
    return remote.address();
}

bool TakeShare(std::map<Peer, std::size_t> held, const Peer& newcomer, std::size_t places,
               const std::function<bool(const Peer&)>& giveUp) {
    std::size_t total = 0;
    for (const auto& [holder, count] : held) total += count;
    if (total < places) return true;

    const std::size_t own = held[newcomer];         // the newcomer counts among those that share
    // With 10 places all held by one peer, a newcomer takes them one by one until both hold 5:
    // then 5 * 2 >= 10 refuses it.
    if (own * held.size() >= places) return false;  // it holds an even share already
    std::vector<std::pair<std::size_t, Peer>> holders;
    for (const auto& [holder, count] : held) {
        if (count >= own + 2) holders.emplace_back(count, holder);
    }
    std::ranges::sort(holders, std::greater{}, &std::pair<std::size_t, Peer>::first);
    // any_of stops at the first holder that gives way, so one connection is closed at most.
    return std::ranges::any_of(holders, [&](const auto& holder) { return giveUp(holder.second); });
}

}  // namespace servers
