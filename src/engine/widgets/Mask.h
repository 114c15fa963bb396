// An image whose shape cuts out its node's descendants. For a plain rectangle, Node::clips is enough and cheaper.
// Of nested masks the innermost gives the shape, and the others their rectangles.
//
// Attributes: those of Image, and show.
#pragma once

#include "engine/widgets/Image.h"

class Mask : public Image {
public:
    bool show = false;  // whether the image itself is drawn, behind the descendants

    void Paint(Painter& painter) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;
};
