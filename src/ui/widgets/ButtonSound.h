// Plays the sound effect "clipName" when the button on its node is clicked.
#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

class ButtonSound : public Component {
protected:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;

private:
    Child<Button> button{this, "."};
    std::string clipName;
};
