#pragma once
// A button that stands for a colour.

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

class ColorSwatch : public Button {
public:
    Color32 GetColor() const { return Color32::From(dab->color); }
    void SetColor(Color32 color) { dab->color = color.ToColor(); }

    // Gives the first swatches these colours, and hides the others.
    static void Fill(const Children<ColorSwatch>& swatches, std::span<const Color32> colors);

private:
    Child<Image> dab{this, "dab"};
};
