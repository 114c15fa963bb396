/*
 * Asks the system's resolver for a host's addresses and returns them as numeric text with their
 * family.
 */
#include "engine/network/Dns.h"

#include "engine/network/AddressList.h"

std::vector<HostAddress> Dns::Resolve(const std::string& host) {
    std::vector<HostAddress> addresses;
    const AddressList answer = LookUpAddresses(host, 0);
    for (const addrinfo* entry = answer.get(); entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        // Only formats the address, without a reverse lookup; an entry that cannot be formatted is
        // left out.
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0)
            continue;
        const bool isV6 = entry->ai_family == AF_INET6;
        addresses.push_back({isV6 ? AddressFamily::InterNetworkV6 : AddressFamily::InterNetwork, text});
    }
    return addresses;
}
