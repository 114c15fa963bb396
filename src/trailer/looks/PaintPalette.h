// A row of buttons, one for each of the trailers' paints, with a mark on the chosen one.
#pragma once

#include <cstdint>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

class PaintPalette : public Component {
public:
    Event<int> onPick;

    // The whole vehicle, seen from outside.
    static Sprite Picture(bool isCamper, int colorIndex);

    // Returns the index, held to the colours that there are.
    int Mark(int colorIndex);
    void ShowLocks(uint8_t buyColors);

private:
    void OnLoad() override;

    Children<Button> colorBtns{this, "colorBtn"};
    Children<Node> colorLock{this, "colorLock"};
    Child<Node> checkImage{this, "checkImage"};
};
