// How a graphic's picture and colour combine.
#pragma once

struct Material {
    enum class Kind {
        Plain,  // picture × colour
        Grey,   // the same without its hues
        Hue,    // the same with its hues turned
        Knit,   // the colour, less half of what the picture lacks of white, so that stitches keep their relief
        Glow,   // picture × colour, added to what is behind it
    };

    static constexpr Material Plain() { return {}; }
    static constexpr Material Grey() { return {Kind::Grey}; }
    static constexpr Material GreyIf(bool grey) { return grey ? Grey() : Plain(); }
    static constexpr Material HueShift(float degrees) { return {Kind::Hue, degrees}; }
    static constexpr Material Knit() { return {Kind::Knit}; }
    static constexpr Material Glow() { return {Kind::Glow}; }

    Kind kind = Kind::Plain;
    float hueDegrees = 0;

    bool operator==(const Material&) const = default;
};
