// A yarn's picture stuck over the trailers' scene, on a film that shows while it is selected. Attribute: editPriority.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/Image.h"
#include "trailer/screenshot/IStickerEditHandler.h"

class Sticker : public Component, public IStickerEditHandler {
public:
    Child<Image> sr{this, "picture"};
    int index = 0;  // in the player's list of yarns

    int Priority() const override { return editPriority; }
    EditType GetEditType() const override { return EditType::MOVE; }
    int GetSortingOrder() const override { return sr->node->sortOrder.value_or(kLayer) - kLayer; }
    Node* GetTransform() const override { return node; }

    void SetOrderLayer(int order);
    void SetFilmActive(bool active);
    // From its middle to the edge of its square film, in units of the world.
    float Extent() const;

private:
    void Configure(Attributes& attributes) override;

    Child<Collider> stickerBox{this, "picture"};
    Child<Collider> filmBox{this, "film"};
    int editPriority = 0;
};
