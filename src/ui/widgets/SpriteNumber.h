// Draws a number that is not negative with digit sprites, fontSize / pixelsPerUnit high. The attribute "sprites" is
// their path without the digit.
#pragma once

#include <array>
#include <vector>

#include "engine/widgets/Image.h"

class SpriteNumber : public Component {
public:
    int Number() const { return number; }
    void SetNumber(int value);

protected:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;

private:
    Image& Renderer(size_t place);

    std::array<Sprite, 10> sprites;
    float fontSize = 40;
    float pixelsPerUnit = 1;
    float alignment = 0.5f;  // 0: the number ends at the origin; 1: it starts there
    int number = 0;
    bool showAtCreation = false;
    std::vector<Ref<Image>> renderers;
};
