// Shows where a bomb will hit, as tiles around its node, and plays the blast ring by ring. Attribute: spacing.
#pragma once

#include <span>
#include <vector>

#include "board/model/BombBlock.h"
#include "board/view/BombTile.h"
#include "engine/animation/Particles.h"

class BombAreaEffect : public Component {
public:
    void SetArea(std::span<const Coordinate> offsets);
    void Clear() { SetArea({}); }
    int RingCount() const;

    void SetBombType(BombType type);
    void PlayBombPs();
    void AreaPartitionAnimation(int ring);
    void AreaPartitionEffect(int ring);

    // Two bombs first send out waves of streaks. Returns their number, which is 0 for a single bomb.
    int SetBombRecipe(BombRecipe newRecipe);
    void AreaLineEffect(int wave);

    Child<Node> cursor{this, "cursor"};
    Coordinate coor;  // the aimed cell

private:
    void Configure(Attributes& attributes) override;
    std::vector<BombTile*> TilesOf(int ring) const;
    void Streak(int offset, bool isRotation, float lifetime);

    Child<BombTile> tilePf{this, "tilePf"};
    Child<Node> linePf{this, "linePf"};
    Child<Particles> bombPs{this, "bombPs"};
    Child<Particles> bombIcon{this, "bombIcon"};

    float spacing = 1;
    std::vector<Ref<BombTile>> bombTiles;
    BombType bombType = BombType::None;
    BombRecipe recipe;
};
