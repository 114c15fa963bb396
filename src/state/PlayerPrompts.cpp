/*
 * Keeps a pointer to the plugged prompts without owning them; with null, the base class answers.
 */
#include "state/PlayerPrompts.h"

namespace {

PlayerPrompts* plugged = nullptr;

}  // namespace

PlayerPrompts& PlayerPrompts::Current() {
    static PlayerPrompts unplugged;
    return plugged ? *plugged : unplugged;
}

void PlayerPrompts::Plug(PlayerPrompts* prompts) {
    plugged = prompts;
}
