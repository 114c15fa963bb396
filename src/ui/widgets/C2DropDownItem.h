// One option in the open list of a C2DropDown.
#pragma once

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

struct OptionData {
    std::string text;
    Sprite image;
};

class C2DropDownItem : public Toggle {
public:
    void SetOptionData(const OptionData& option);

private:
    OptionalChild<Label> label{this, "label"};
    OptionalChild<Image> image{this, "image"};
};
