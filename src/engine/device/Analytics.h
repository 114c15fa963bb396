// Named events with text parameters. Each goes out as one GET, and only when the service has been given an address.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/network/HttpRequest.h"

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    // Lets a test see every event.
    std::function<void(const std::string& name, const Parameters&)> onEvent;

    void LogEvent(const std::string& name, const Parameters& parameters);
    void Update();

private:
    std::vector<HttpRequest> requests;
};
