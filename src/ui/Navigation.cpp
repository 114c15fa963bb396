/*
 * Holds the plugged Navigation without owning it; Current falls back on one that does nothing.
 */
#include "ui/Navigation.h"

namespace {

Navigation* plugged = nullptr;

}  // namespace

Navigation& Navigation::Current() {
    static Navigation unplugged;
    return plugged ? *plugged : unplugged;
}

void Navigation::Plug(Navigation* navigation) {
    plugged = navigation;
}
