/*
 * Picks the IPv4 or the other address of a server by a DNS lookup, and compares, copies and prints
 * the settings. LSIp, GSIp and BSIp all go through Choose, so each call blocks for a lookup and
 * overwrites addressFamily, which GetLSString later prints.
 */
#include "assets/IP_Port.h"

#include <fmt/format.h>

IP_Port::IP_Port(std::string v4Address, std::string v6Address, int lsPort, std::string gsIp, int gsPort, int bsPort)
    : _v4Address(std::move(v4Address)),
      _v6Address(std::move(v6Address)),
      _LSPort(lsPort),
      _GSIp(std::move(gsIp)),
      _GSPort(gsPort),
      _BSPort(bsPort) {}

void IP_Port::SetAddressFamily() {
    const std::vector<HostAddress> answer = Dns::Resolve(_v6Address);
    // The last address in the answer decides. An empty answer means InterNetwork, so a failed
    // lookup falls back to the IPv4 text.
    addressFamily = answer.empty() ? AddressFamily::InterNetwork : answer.back().family;
}

// The login server's name decides the family for all three servers. The result refers to a field
// of this object, so it must not outlive the object.
const std::string& IP_Port::Choose(const std::string& forV4, const std::string& forV6) {
    SetAddressFamily();
    return addressFamily == AddressFamily::InterNetwork ? forV4 : forV6;
}

const std::string& IP_Port::LSIp() {
    return Choose(_v4Address, _v6Address);
}

const std::string& IP_Port::GSIp() {
    return Choose(_GSIp, _GSDomain);
}

const std::string& IP_Port::BSIp() {
    return Choose(_BSIp, _BSDomain);
}

bool IP_Port::Equals(const IP_Port& other) const {
    return _v4Address == other._v4Address && _v6Address == other._v6Address && _LSPort == other._LSPort &&
           _GSPort == other._GSPort && _BSPort == other._BSPort;
}

void IP_Port::Copy(const IP_Port& other) {
    _v4Address = other._v4Address;
    _v6Address = other._v6Address;
    _LSPort = other._LSPort;
    _GSIp = other._GSIp;
    _GSPort = other._GSPort;
    _BSPort = other._BSPort;
}

std::string IP_Port::ToString() const {
    return fmt::format("_LSIp : {}/{}, _LSPort : {}, _GSPort : {}, _BSPort : {}", _v4Address, _v6Address, _LSPort,
                       _GSPort, _BSPort);
}

std::string IP_Port::GetLSString() const {
    // Shows the family found by the latest lookup, or InterNetwork when there has been none.
    return fmt::format("Login Server : {}, {}, {}, {}", _v4Address, _v6Address, _LSPort,
                       addressFamily == AddressFamily::InterNetwork ? "InterNetwork" : "InterNetworkV6");
}

std::string IP_Port::GetGSString() const {
    return fmt::format("Game Server : {}, {}, {}", _GSIp, _GSDomain, _GSPort);
}
