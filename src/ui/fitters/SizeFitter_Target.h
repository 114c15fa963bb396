// Sizes its node from the node "target", once the frame's layout is done: to match one of its sides, or to its size
// less a gap.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/layout/Layout.h"

class SizeFitter_Target : public LayoutController {
public:
    enum class Mode { PreserveAspect, Fitter };

protected:
    void Configure(Attributes& attributes) override;
    void OnUpdate() override;
    void Arrange(int) override;

private:
    void Fit();

    Child<Node> target{this, "target"};
    Mode mode = Mode::PreserveAspect;
    Vec2 gap{0};
    int axis = 0;
    Vec2 fittedTo{0};
};
