// A line on the screen that tells the player what to do now, such as the board's call to drop a bomb:
// <Image with="Prompt" .../>. The mascot talks from where it leaves every prompt in view readable.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Prompt : public Component {
public:
    // The prompts on the screen now, in the order they came.
    static std::vector<const Node*> Shown();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<const Prompt*> running;
};
