// Links that open the game. On a desktop one comes as an argument of the program; it waits for the game to listen.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Device.h"

class DeepLinks {
public:
    void Listen(std::function<void(const std::string& url)> received) {
        listener = std::move(received);
        for (const std::string& url : std::exchange(waiting, {})) Deliver(url);
    }

    void Deliver(const std::string& url) {
        if (listener) {
            Device::Complete(listener, url);
        } else {
            waiting.push_back(url);
        }
    }

private:
    std::function<void(const std::string&)> listener;
    std::vector<std::string> waiting;
};
