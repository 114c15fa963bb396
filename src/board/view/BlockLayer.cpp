/*
 * Looks through the model's blocks each frame and creates a BlockView for each one newly shown.
 * The flags in hasView go by index, so blocks must keep their places until Clear.
 */
#include "board/view/BlockLayer.h"

#include <map>

#include "board/Board.h"
#include "board/view/BlockView.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(BlockLayer);

namespace {

using enum SpecialBlock::Type;

const std::map<SpecialBlock::Type, const char*> kTemplates{
    {HartCoin, "gameSource/pf_hartCoin"},
    {Rock, "gameSource/pf_rockBlock"},
    {MatchBlock, "gameSource/pf_matching_block"},
    {QuestBlock, "gameSource/pf_quest_block"},
    {Bomb, "gameSource/pf_bomb"},
    {NumberOff, "gameSource/pf_numberOff"},
    {GuideOff, "gameSource/pf_guideOff"},
};

}  // namespace

void BlockLayer::OnLoad() {
    board = node->GetInParents<Board>();
}

void BlockLayer::Clear() {
    // Views and flags go together, as a leftover flag would deny a view to a new block at the same
    // index.
    node->DestroyChildren();
    hasView.clear();
}

void BlockLayer::OnLateUpdate() {
    const auto& blocks = board->model.blocks;
    hasView.resize(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        // A hidden block is tried again each frame, so a quest block gets its view when it lands.
        if (hasView[i] || !blocks[i]->IsShown()) continue;
        hasView[i] = true;
        Templates::Instantiate<BlockView>(kTemplates.at(blocks[i]->type), node)->Follow(board->model, *blocks[i]);
    }
}
