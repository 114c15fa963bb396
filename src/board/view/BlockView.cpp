/*
 * Copies the state of one block to its node every frame, and plays its ending once before the node
 * is destroyed.
 */
#include "board/view/BlockView.h"

#include "board/model/BoardModel.h"

REGISTER_COMPONENT(BlockView);

void BlockView::Follow(const BoardModel& boardModel, SpecialBlock& shown) {
    model = &boardModel;
    block = &shown;
    if (const BombBlock* bomb = BombBlock::From(block)) {
        imgBomb->SetSprite(fmt::format("board/bomb_{}", static_cast<int>(bomb->BombBlockType)));
    }
    // Refreshes at once, so that the view does not wait at the template's position.
    OnLateUpdate();
}

void BlockView::OnLateUpdate() {
    if (!model) return;
    if (!block || block->presence == SpecialBlock::Presence::Gone) return node->Destroy();

    node->SetWorldPosition(model->CoordinateToPosition(block->Coor));
    if (txtCount) txtCount->SetText(std::to_string(block->remainCount));
    if (const BombBlock* bomb = BombBlock::From(block)) FollowBomb(*bomb);
    // The exchange lets the animation start only once, and not at all if a burst has already set
    // `ending`.
    if (block->presence == SpecialBlock::Presence::Vanishing && !std::exchange(ending, true)) {
        myAnimaotr->Play("Disappear");
        myAnimaotr->onComplete.Add(this, [this] { node->Destroy(); });
    }
}

void BlockView::FollowBomb(const BombBlock& bomb) {
    bombAddedPs->SetActive(bomb.bombActive);
    // Once the ending has begun, the animator is left alone, so the burst is triggered a single
    // time.
    if (ending) return;
    myAnimaotr->SetBool("BombActive", bomb.bombActive);
    if (bomb.bursting) myAnimaotr->SetTrigger("Bomb");
    ending = bomb.bursting;
}
