// A cell that shows one granted thing: its icon and how many.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class QFRewardItem : public Component {
public:
    void SetItem(int id, int count);
    void SetItem(const Sprite& sprite, int count);
    void SetFurniture(int id, int count);

private:
    Child<Image> imgIcon{this, "imgIcon"};
    Child<Label> txtIcon{this, "txtIcon"};
};
