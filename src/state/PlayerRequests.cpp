/*
 * Keeps a pointer to the plugged requests without owning them; with null, the unconnected base
 * class answers.
 */
#include "state/PlayerRequests.h"

namespace {

PlayerRequests* plugged = nullptr;

}  // namespace

PlayerRequests& PlayerRequests::Current() {
    static PlayerRequests unplugged;
    return plugged ? *plugged : unplugged;
}

void PlayerRequests::Plug(PlayerRequests* requests) {
    plugged = requests;
}
