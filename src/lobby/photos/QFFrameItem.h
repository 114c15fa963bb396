// Two displays for lists of framed pictures: one picture with its figures, and the state of a whole frame.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class QFFrameItem : public Component {
public:
    // The time is in seconds.
    void SetFrameItem(Sprite ground, Sprite icon, int level, std::string title, int sizeX, int sizeY, int time,
                      int index, std::function<void(int index)> buttonClick);

private:
    Child<Button> button{this, "."};
    Child<Image> imgIconGround{this, "imgIconGround"};
    Child<Image> imgIcon{this, "imgIcon"};
    Child<Label> txtLevel{this, "txtLevel"};
    Child<Label> txtTitle{this, "txtTitle"};
    Child<Label> txtSize{this, "txtSize"};
    Child<Label> txtTime{this, "txtTime"};
};

class QFframeSate : public Component {
public:
    void SetState(Sprite rect, Sprite icon, Sprite level, float percent, std::string count);

private:
    Child<Image> imgRect{this, "imgRect"};
    Child<Image> imgIcon{this, "imgIcon"};
    Child<Image> imgLv{this, "imgLv"};
    Child<Image> imgGauge{this, "imgGauge"};
    Child<Label> txtCount{this, "txtCount"};
};
