#pragma once
// A cell of a gallery: one stage with its likes, its season badge and its report mark.

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/lists/ScrollHorizontalGroup.h"
#include "userstage/gallery/Thumbnail.h"

class GalleryNode : public Button, public IScrollGroupItem {
public:
    Child<Thumbnail> thumbnail{this, "thumbnail"};

    // The list must outlive the cell.
    void SetGalleryNodes(const GalleryItem::List& list) { gallerys = &list; }

    bool CompareActive(int index) override { return gallerys && index >= 0 && index < std::ssize(*gallerys); }
    void SetItem(int index) override;

private:
    Child<Node> imgRound{this, "imgRound"};
    Child<Node> imgRoundGray{this, "imgRoundGray"};
    Child<Node> imgWarning{this, "imgWarning"};
    Child<Node> imgOut{this, "imgOut"};
    Child<Node> likes{this, "likes"};
    Child<Node> likeMedtal{this, "likeMedtal"};
    Child<Label> txtLikeCount{this, "txtLikeCount"};
    Child<Label> txtName{this, "txtName"};

    const GalleryItem::List* gallerys = nullptr;
};
