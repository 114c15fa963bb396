/*
 * Shows one swatch for each colour; colours beyond the last swatch are left out.
 */
#include "userstage/editor/ColorSwatch.h"

REGISTER_COMPONENT(ColorSwatch);

void ColorSwatch::Fill(const Children<ColorSwatch>& swatches, std::span<const Color32> colors) {
    for (int i = 0; i < swatches.size(); ++i) {
        swatches[i]->SetActive(i < std::ssize(colors));
        if (i < std::ssize(colors)) swatches[i]->SetColor(colors[i]);
    }
}
