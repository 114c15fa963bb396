// Where the login, game and battle servers are. A text that is not known yet is empty.
#pragma once

#include <string>

#include "engine/network/Dns.h"

struct IP_Port {
    std::string _v4Address;  // of the login server
    std::string _v6Address;  // or its host name
    int _LSPort = 0;
    std::string _GSIp;
    std::string _GSDomain;
    int _GSPort = 0;
    std::string _BSIp;
    std::string _BSDomain;
    int _BSPort = 0;
    AddressFamily addressFamily = AddressFamily::InterNetwork;

    IP_Port() = default;
    IP_Port(std::string v4Address, std::string v6Address, int lsPort, std::string gsIp, int gsPort, int bsPort);

    // Asks the resolver, blocking, which family this network uses.
    void SetAddressFamily();

    // The address to connect to. Each chooses the family anew.
    const std::string& LSIp();
    const std::string& GSIp();
    const std::string& BSIp();

    // These two leave out the host names and what the servers' replies fill in.
    bool Equals(const IP_Port& other) const;
    void Copy(const IP_Port& other);

    std::string ToString() const;
    std::string GetLSString() const;
    std::string GetGSString() const;

private:
    const std::string& Choose(const std::string& forV4, const std::string& forV6);
};
