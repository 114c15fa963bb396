// The system resolver's answer, for the sources of this folder.
#pragma once

#include <memory>
#include <string>

#include <netdb.h>

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// The stream addresses of a host; empty when it has none.
inline AddressList LookUpAddresses(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) != 0) first = nullptr;
    return {first, freeaddrinfo};
}
