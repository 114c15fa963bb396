/*
 * Turns attribute text into a curve: the name of an easing is tried first, and other text is
 * parsed as keys, which throws when malformed.
 */
#include "engine/animation/Curve.h"

#include "engine/scene/Attributes.h"

Curve::Curve(std::string_view keyText) : keys(Keyframes::Parse(keyText, Ease::Linear, Keyframes::ReadNumbers)) {
    if (!keys) throw std::invalid_argument(fmt::format("\"{}\" is neither an easing nor a list of keys", keyText));
}

void Curve::Read(const Attributes& attributes, std::string_view name) {
    const auto text = attributes.Text(name);
    if (!text) return;
    const std::optional<Ease> named = EaseNamed(*text);
    *this = named ? Curve(*named) : Curve(*text);
}
