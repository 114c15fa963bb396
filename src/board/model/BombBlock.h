// A yarn bomb, and the areas that bombs clear alone and in pairs.
#pragma once

#include <algorithm>
#include <vector>

#include "board/model/SpecialBlock.h"

enum class BombType { None, Horizontal, Vertical, ThreeArea, FiveArea, Combine };

enum class BombState {
    None,     // lying on the board
    Added,    // collected
    Chain,    // caught by another blast
    Combine,  // under the aim
};

// One bomb, or two in either order.
struct BombRecipe {
    BombType firstBombType = BombType::None;
    BombType secondBombType = BombType::None;

    bool IsCombined() const { return firstBombType != BombType::None && secondBombType != BombType::None; }
    bool operator==(const BombRecipe& other) const {
        return std::minmax(firstBombType, secondBombType) == std::minmax(other.firstBombType, other.secondBombType);
    }
};

// Offsets from the aimed cell, row by row from the top; empty for a recipe that does not exist.
std::vector<Coordinate> GetBombArea(BombRecipe recipe);

class BombBlock : public SpecialBlock {
public:
    BombBlock(BombType bombType, Coordinate coor) : SpecialBlock(Type::Bomb, coor), BombBlockType(bombType) {}

    static BombBlock* From(SpecialBlock* block) { return dynamic_cast<BombBlock*>(block); }

    BombRecipe RecipeWith(const BombBlock* other) const {
        return {BombBlockType, other ? other->BombBlockType : BombType::None};
    }

    const BombType BombBlockType;
    BombState bombState = BombState::None;
    bool bombActive = false;  // its fuse burns
    bool bursting = false;
};
