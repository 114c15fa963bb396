// Gives each special block of the board a view, as soon as the block is shown.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Board;

class BlockLayer : public Component {
public:
    void Clear();

private:
    void OnLoad() override;
    void OnLateUpdate() override;

    Board* board = nullptr;
    std::vector<bool> hasView;  // by the block's place in the model
};
