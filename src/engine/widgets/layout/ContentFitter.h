// Gives its node the size that its content prefers: a label as wide as its text, or as high as its wrapped lines.
#pragma once

#include "engine/widgets/layout/Axes.h"
#include "engine/widgets/layout/Layout.h"

class ContentFitter : public LayoutController {
public:
    Axes fit{true, true};
    Vec2 maxSize{0};  // 0: no limit

protected:
    void Configure(Attributes& attributes) override;
    void Arrange(int axis) override;
};
