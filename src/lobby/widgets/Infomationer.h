// Makes its button open the picture tutorial that the attribute "popupName" names.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

class Infomationer : public Component {
private:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

    Child<Button> button{this, "."};
    std::string popupName;
};
