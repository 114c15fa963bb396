#pragma once
// The picture of a list's entry, out of the shared atlas. It is grey, with a loading mark, until that has arrived.

#include "engine/scene/Child.h"
#include "engine/widgets/RawImage.h"
#include "state/gallery/GalleryItem.h"

class Thumbnail : public Component {
public:
    const std::shared_ptr<GalleryItem>& Item() const { return nowItem; }

    // A withdrawn stage stays grey.
    void Show(std::shared_ptr<GalleryItem> item);
    // Selects the entry and opens its ready popup.
    void OpenReadyPopup(bool isBest) const;

    // For a screen that closes: stops its list's downloads and releases the atlas.
    static void Release(const GalleryItem::List& items);

private:
    Child<RawImage> image{this, "image"};
    Child<Node> placeholder{this, "placeholder"};
    Child<Node> loadingObject{this, "loadingObject"};
    Child<Node> imgIconPicture{this, "imgIconPicture"};

    std::shared_ptr<GalleryItem> nowItem;
};
