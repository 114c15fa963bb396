// Name resolution. It blocks until the system's resolver answers; a numeric address resolves to itself at once.
#pragma once

#include <string>
#include <vector>

enum class AddressFamily { InterNetwork, InterNetworkV6 };

struct HostAddress {
    AddressFamily family = AddressFamily::InterNetwork;
    std::string text;  // numeric
};

class Dns {
public:
    // In the resolver's order; none when the name is empty or unknown.
    static std::vector<HostAddress> Resolve(const std::string& host);
};
