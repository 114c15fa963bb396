// The patch under the object that is being moved: green where it may stand, red where it may not.
// Attributes: freeColor, takenColor.
#pragma once

#include "data/FurniturePosition.h"
#include "engine/widgets/Mesh.h"

class PlaceMarker : public Mesh {
public:
    void Show(Vec2i origin, Vec2i size, AreaType area, bool isFree);

private:
    void Configure(Attributes& attributes) override;

    Color freeColor;
    Color takenColor;
};
