// Fits its node to its content, and makes the node "target" grow and shrink by as much.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/layout/Layout.h"

class ContentSizeFitter_TargetChange : public LayoutController {
protected:
    void Configure(Attributes& attributes) override;
    void Arrange(int axis) override;

private:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode modes[2] = {};
    OptionalChild<Node> target{this, "target"};
};
