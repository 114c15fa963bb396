// Shows a stage picture as knitting, as large as it fits into its node, and sharp at any size.
//
// Attributes: background (false leaves the picture's empty cells out, as for scenery), color.
#pragma once

#include "data/FrameData.h"
#include "engine/widgets/Graphic.h"

class KnitPicture : public Graphic {
public:
    // The stage number chooses the colours of the background.
    void SetPicture(const FrameData& frameData, int stageTotalIdx = 0);
    void SetPicture(ColorGrid colors, int stageTotalIdx = 0);

    void Paint(Painter& painter) override;

protected:
    void Configure(Attributes& attributes) override;

private:
    ColorGrid cells;
    int stage = 0;
    bool background = true;
};
