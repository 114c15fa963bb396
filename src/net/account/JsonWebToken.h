// Reads an ID token without verifying it; that is for the login server to do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class JsonWebToken {
public:
    // The account that the token names; none when the token is malformed or names none.
    static std::optional<std::string> GetSub(std::string_view token);
};
