// Gives its node its preferred size, up to maxX and maxY (0: no limit).
#pragma once

#include "engine/widgets/layout/ContentFitter.h"

class ContentSizeFitter_MaxGuide : public ContentFitter {
protected:
    void Configure(Attributes& attributes) override;
};
