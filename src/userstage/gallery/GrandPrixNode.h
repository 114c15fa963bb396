#pragma once
// A cell of the grand prix page: one winner with its place, its author and the player's medals on it.

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "userstage/gallery/Thumbnail.h"

class GrandPrixNode : public Button {
public:
    // The place counts from 0.
    void SetUp(int place, const std::shared_ptr<GalleryItem>& item);

private:
    void OnLoad() override;

    Child<Thumbnail> thumbnail{this, "thumbnail"};
    Children<Node> crowns{this, "crown"};
    Child<Label> txtRank{this, "txtRank"};
    Children<Node> imgMedals{this, "on"};
    Child<Label> txtTile{this, "txtTile"};
    Child<Label> txtName{this, "txtName"};
};
