// One framed picture on the photo wall: in colour when its stage is cleared, and dark until then.
#pragma once

#include <functional>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/lists/ScrollHorizontalGroup.h"

class PhotoItem : public Component, public IScrollGroupItem {
public:
    std::function<void(int stageId)> onTouch;

    bool CompareActive(int index) override;
    void SetItem(int index) override;

private:
    void OnLoad() override;
    void OnDisable() override { photoIcon->SetSprite(Sprite()); }

    Child<Button> onTouchBtn{this, "."};
    Child<Image> photoIcon{this, "photoIcon"};
    Child<Label> stageName{this, "stageName"};
    Child<Label> photoName{this, "photoName"};
    Child<Node> specialMark{this, "specialMark"};
    Child<Node> clearMark{this, "clearMark"};
    int stageId = 0;
};
