// Who holds the other end of a loopback connection. Every client on this computer connects from 127.0.0.1 (or another
// address of the loopback network, as it likes), so its address says nothing of who it is; the system knows the user
// whose process owns the socket.
#pragma once

#include <cstdint>
#include <optional>

namespace servers {

/// The user whose socket has the address `peer`:`peerPort` and is connected to `local`:`localPort`, all IPv4 in the
/// network's order of bytes; none when the system can't say.
std::optional<uint32_t> OwnerOfPeer(uint32_t peer, uint16_t peerPort, uint32_t local, uint16_t localPort);

}  // namespace servers
