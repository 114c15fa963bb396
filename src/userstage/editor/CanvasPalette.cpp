/*
 * Makes the list of colours for a canvas, from a fixed table or from the distinct colours of a
 * picture.
 */
#include "userstage/editor/CanvasPalette.h"

namespace {

constexpr uint32_t kBasicColors[] = {
    0x19191E, 0x36334B, 0x45283C, 0x663931, 0x8F563B, 0xDF7126, 0xD9A066, 0xEEC39A, 0xFBF236, 0x99E550, 0x6ABE30,
    0x37946E, 0x4B692F, 0x524B24, 0x323C39, 0x3F3F74, 0x306082, 0x5B6EE1, 0x639BFF, 0x5FCDE4, 0xCBDBFC, 0xFFFFFF,
    0x9BADB7, 0x847E87, 0x696A6A, 0x595652, 0x76428A, 0xAC3232, 0xD95763, 0xD77BBA, 0x8F974A, 0x8A6F30,
};

}  // namespace

std::vector<Color32> CanvasPalette::Basic() {
    std::vector<Color32> palette;
    for (const uint32_t hex : kBasicColors) palette.push_back(Color32::From(Color::Rgb(hex)));
    return palette;
}

std::vector<Color32> CanvasPalette::OfPhoto(const Bitmap& cells) {
    std::vector<Color32> palette;
    for (const Color32 color : cells.Pixels()) {
        if (color.a != 0 && std::ranges::count(palette, color) == 0) palette.push_back(color);
    }
    // The channels add up as ints, so four of 255 give 1020 without overflow. Colours with equal
    // sums stay in the order in which the photo first showed them.
    std::ranges::stable_sort(palette, {}, [](Color32 c) { return c.r + c.g + c.b + c.a; });
    return palette;
}
