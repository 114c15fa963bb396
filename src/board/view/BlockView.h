// Shows one special block, from a template of "gameSource/", and destroys itself when the block has gone.
#pragma once

#include "board/model/BombBlock.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class BoardModel;

class BlockView : public Component {
public:
    void Follow(const BoardModel& boardModel, SpecialBlock& shown);

private:
    void OnLateUpdate() override;
    void FollowBomb(const BombBlock& bomb);

    OptionalChild<Animator> myAnimaotr{this, "."};
    OptionalChild<Label> txtCount{this, "txtCount"};
    OptionalChild<Image> imgBomb{this, "imgBomb"};
    OptionalChild<Node> bombAddedPs{this, "bombAddedPs"};

    const BoardModel* model = nullptr;
    Ref<SpecialBlock> block;
    bool ending = false;
};
