/*
 * Picks one of three gradients by stage number and computes the colour of a row from it.
 */
#include "board/model/Backdrop.h"

#include <array>

#include "engine/core/Math.h"

namespace {

struct Gradient {
    Color top;
    Color lossPerRow;
};

constexpr Color backRedColor{1, 0.862f, 0.537f, 1};
constexpr Color backBlueColor{0.537f, 1, 0.952f, 1};
constexpr Color backGreenColor{0.905f, 1, 0.537f, 1};

// In the order of ColorSet, whose value is the index.
constexpr std::array<Gradient, 3> kGradients{{
    {backRedColor, {0, 0.018f, 0, 0}},
    {backBlueColor, {0.01f, 0.01f, 0, 0}},
    {backGreenColor, {0.018f, 0, 0, 0}},
}};

}  // namespace

Backdrop Backdrop::OfStage(int stageTotalIdx, int pictureHeight) {
    // Negative stages count as 0, and the colours repeat: stage 4 gives 4 % 3 = 1, Blue.
    return {static_cast<ColorSet>(std::max(stageTotalIdx, 0) % std::ssize(kGradients)), pictureHeight};
}

// Row 0 is the lowest and darkest: at height 20, Red's green channel falls there from 0.862 by 20
// * 0.018 to 0.502.
Color Backdrop::Row(int y) const {
    const Gradient& gradient = kGradients[static_cast<size_t>(colorSet)];
    return gradient.top - gradient.lossPerRow * static_cast<float>(height - y);
}
