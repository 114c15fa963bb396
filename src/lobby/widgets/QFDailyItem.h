// A cell that offers an item of the day, and turns grey once it has been bought.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class QFDailyItem : public Component {
public:
    Child<Button> button{this, "."};

    void SetDailyItem(Sprite ground, Sprite icon, std::string count, bool buyComplete);

private:
    Child<Image> imgRect{this, "imgRect"};
    Child<Image> imgIcon{this, "imgIcon"};
    Child<Label> txtMyCount{this, "txtMyCount"};
};
