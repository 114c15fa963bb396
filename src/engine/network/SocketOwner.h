// Who holds a socket on this computer. Any program here may listen on a free loopback port, and connect from any
// loopback address that it likes, so neither an address nor a port says whose it is; the system knows the user whose
// process owns the socket.
#pragma once

#include <cstdint>
#include <optional>

/// The user whose socket has the address `address`:`port` and is connected to `peer`:`peerPort`, all IPv4 in the
/// network's order of bytes; none when the system can't say.
std::optional<uint32_t> OwnerOfSocket(uint32_t address, uint16_t port, uint32_t peer, uint16_t peerPort);
/// The user who holds the other end of a connected socket, when that is on loopback (IPv4).
std::optional<uint32_t> OwnerOfPeer(int connected);
