// Makes the image on its node cover the whole screen and keep its shape.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/Layout.h"

class PreservAspect : public LayoutController {
protected:
    void Arrange(int) override;

private:
    Child<Image> source{this, "."};
};
