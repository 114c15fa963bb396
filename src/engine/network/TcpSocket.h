// A TCP connection that is polled from the frame loop. Only Connect blocks; nothing throws or raises SIGPIPE.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Bytes.h"
#include "engine/storage/FileDescriptor.h"

class TcpSocket {
public:
    // Ends the present connection, then tries the host's addresses in turn, for at most `limit` altogether. With an
    // `owner`, a peer on this computer that another user holds is passed over as if nothing listened there: a program
    // of someone else's that took the port while its servers were away hears nothing meant for them.
    bool Connect(const std::string& host, int port, std::chrono::milliseconds limit,
                 std::optional<uint32_t> owner = std::nullopt);
    void Close();
    // Tells the peer that neither side sends any more, then closes.
    void Shutdown();

    // False once the connection has failed, or the peer has closed it and all that it sent has been received.
    bool IsConnected() const;

    // How many bytes Receive can hand over now.
    size_t Available() const;
    // Both return how many bytes were transferred, which may be fewer than asked, or none.
    size_t Receive(std::span<uint8_t> buffer);
    size_t Send(ByteView bytes);

private:
    FileDescriptor descriptor;
};
