#include "local_servers/wire/PeerOwner.h"

#include "engine/network/SocketOwner.h"

namespace servers {

std::optional<uint32_t> OwnerOfPeer(uint32_t peer, uint16_t peerPort, uint32_t local, uint16_t localPort) {
    // The peer's own socket: its source is the peer.
    return OwnerOfSocket(peer, peerPort, local, localPort);
}

}  // namespace servers
