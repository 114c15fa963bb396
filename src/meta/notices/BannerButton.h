// One banner to press. The text "_banner_caption_<name>", where there is one, lies over its picture, so that a picture
// can serve every language.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "meta/notices/Banners.h"

class BannerButton : public Button {
public:
    // An inactive prototype adds a copy of itself, as a sibling, for each banner.
    void AddCopies(const std::vector<ShownBanner>& banners) const;

private:
    void Show(const ShownBanner& shown);

    Child<Image> picture{this, "picture"};
    Child<Label> caption{this, "caption"};
};
