// Asks the device's sign-in service who the player is.
#pragma once

#include <functional>
#include <string>

struct GoogleIdentity {
    std::string id;  // empty when the sign-in did not succeed
    std::string auth;
    bool cancelled = false;
};

void GoogleLogin(std::function<void(const GoogleIdentity&)> result);
