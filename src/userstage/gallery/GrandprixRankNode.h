#pragma once
// A row of the winners' notice. The first few have room for the picture.

#include "engine/widgets/Label.h"
#include "userstage/gallery/Thumbnail.h"

class GrandprixRankNode : public Component {
public:
    void SetRankData(const std::shared_ptr<GalleryItem>& item);

private:
    Child<Label> txtTitle{this, "txtStageTitle"};
    Child<Label> txtMaker{this, "txtMaker"};
    OptionalChild<Thumbnail> thumbnail{this, "thumbnail"};
};
