// One of the buttons around the selected sticker. Attributes: editType, priority, sortingOrder.
#pragma once

#include "engine/scene/Component.h"
#include "trailer/screenshot/IStickerEditHandler.h"

// Holds no behaviour of its own: StickerEditor finds it under the pointer and acts on its edit
// type.
class StickerEditButtonHandler : public Component, public IStickerEditHandler {
public:
    int Priority() const override { return priority; }
    EditType GetEditType() const override { return editType; }
    int GetSortingOrder() const override { return sortingOrder; }
    Node* GetTransform() const override { return node; }

private:
    void Configure(Attributes& attributes) override;
    void OnLoad() override { node->sortOrder = kLayer + sortingOrder; }

    EditType editType = EditType::NONE;
    int priority = 0;
    // Relative to kLayer, like a sticker's order. It must be at least the editor's front order of
    // 50, because Press takes a lower hit for a sticker to select.
    int sortingOrder = 0;
};
