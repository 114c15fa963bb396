/*
 * Converts cell colours between bytes and the engine's float channels, both ways and with alpha
 * included.
 */
#include "data/EdtColor.h"

#include "data/Truncate.h"

Color EdtColor::uColor() const {
    return Color32{r, g, b, a}.ToColor();
}

EdtColor EdtColor::FromColor(const Color& color) {
    const auto toByte = [](float channel) { return static_cast<uint8_t>(Truncate(channel * UINT8_MAX)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}
