/*
 * Builds one address per event and holds its request until Update finds it done.
 */
#include "engine/device/Analytics.h"

#include "engine/network/Http.h"

void Analytics::LogEvent(const std::string& name, const Parameters& parameters) {
    // Comes before the address check, so a listener sees events even when nothing is sent.
    if (onEvent) onEvent(name, parameters);
    if (url.empty()) return;
    std::string address = url + "?event=" + Http::Escape(name);
    for (const auto& [key, value] : parameters) address += "&" + Http::Escape(key) + "=" + Http::Escape(value);
    requests.emplace_back(address);
}

void Analytics::Update() {
    std::erase_if(requests, [](const HttpRequest& request) { return request.IsDone(); });
}
