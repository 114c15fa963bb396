// A failure that the player is told of in their own words: the game shows the text named `key`, with `arguments` for
// its placeholders, and the log the message, in English.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct Told : std::runtime_error {
    Told(const std::string& message, std::string key, std::vector<std::string> arguments = {})
        : runtime_error(message), key(std::move(key)), arguments(std::move(arguments)) {}
    std::string key;
    std::vector<std::string> arguments;
};
