// Push messages. None reach a desktop: the service only keeps the list of topics.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/device/Device.h"

class PushService {
public:
    // Set by the game; only tests raise them.
    std::function<void(const std::string& token)> onToken;
    std::function<void(const std::string& message)> onMessage;

    void CheckDependencies(std::function<void(bool available)> done) const { Device::Complete(std::move(done), false); }

    void Subscribe(const std::string& topic, std::function<void()> done = nullptr) {
        topics.insert(topic);
        Device::Later(std::move(done));
    }

    void Unsubscribe(const std::string& topic, std::function<void()> done = nullptr) {
        topics.erase(topic);
        Device::Later(std::move(done));
    }

    const std::set<std::string>& Topics() const { return topics; }

private:
    std::set<std::string> topics;
};
