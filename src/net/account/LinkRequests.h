// Deep links that carry a coupon or a friend's invitation. The latest one waits until the player has signed in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

class LinkRequests : public Object {
public:
    struct Link {
        std::string code;
        std::string friendUuid;  // empty for a coupon

        bool operator==(const Link&) const = default;
    };

    // None for a link that asks for neither, or lacks a piece.
    static std::optional<Link> Parse(std::string_view url);

    void UrlReceived(std::string_view url);

private:
    Subscription deeplinkSender;
};
