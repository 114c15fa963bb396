/*
 * Lays out a bomb's area from a pool of tiles and plays its blast in steps that the caller times.
 * SetArea comes first, since RingCount and the ring effects look only at the tiles it left active.
 * For two bombs, SetBombRecipe stores the pair and returns the number of waves, and AreaLineEffect
 * then plays them by index from 0.
 */
#include "board/view/BombAreaEffect.h"

#include <algorithm>

#include "ui/effects/EffectAmtCtrl.h"

REGISTER_COMPONENT(BombAreaEffect);

namespace {

using enum BombType;

constexpr float kFirstWaveSeconds = 1;
constexpr float kLaterWaveSeconds = 0.6f;
constexpr float kUpright = 90;

// Wave n runs along the rows, the columns or both that lie n cells to either side of the middle.
struct Waves {
    BombRecipe recipe;
    int count = 0;
    bool rows = false;
    bool columns = false;
};

// For example, Horizontal with Vertical has 2 waves in both directions: wave 0 sends a streak
// along the middle row and column, wave 1 along the ones beside them, 3 rows and 3 columns in all.
constexpr Waves bombLineDatas[]{
    {{Horizontal, Horizontal}, 3, true, false}, {{Horizontal, Vertical}, 2, true, true},
    {{Horizontal, ThreeArea}, 3, true, false},  {{Horizontal, FiveArea}, 4, true, false},
    {{Vertical, Vertical}, 3, false, true},     {{Vertical, ThreeArea}, 3, false, true},
    {{Vertical, FiveArea}, 4, false, true},     {{ThreeArea, ThreeArea}, 3, true, true},
    {{ThreeArea, FiveArea}, 4, true, true},     {{FiveArea, FiveArea}, 5, true, true},
};

Waves WavesOf(BombRecipe recipe) {
    const auto* waves = std::ranges::find(bombLineDatas, recipe, &Waves::recipe);
    // A recipe that is not listed gets a count of 0 and neither direction, so AreaLineEffect draws
    // nothing for it.
    return waves == std::end(bombLineDatas) ? Waves() : *waves;
}

}  // namespace

void BombAreaEffect::Configure(Attributes& attributes) {
    attributes.Read("spacing", spacing);
}

void BombAreaEffect::SetArea(std::span<const Coordinate> offsets) {
    while (bombTiles.size() < offsets.size()) bombTiles.emplace_back(Clone(tilePf.Get()));
    // The pool only grows. After an area of 25 cells, one of 9 leaves 16 tiles inactive for later
    // use.
    for (size_t i = 0; i < bombTiles.size(); ++i) {
        bombTiles[i]->SetActive(i < offsets.size());
        if (i < offsets.size()) bombTiles[i]->SetCoor(offsets[i], spacing);
    }
}

std::vector<BombTile*> BombAreaEffect::TilesOf(int ring) const {
    std::vector<BombTile*> tiles;
    for (BombTile* tile : bombTiles) {
        // Inactive tiles still hold the cell of an earlier area, so they must not count.
        if (tile->ActiveSelf() && tile->Ring() == ring) tiles.push_back(tile);
    }
    return tiles;
}

int BombAreaEffect::RingCount() const {
    // Stops at the first ring without tiles, so an area has to fill its rings from the middle
    // outward without a gap.
    int count = 0;
    while (!TilesOf(count).empty()) ++count;
    return count;
}

void BombAreaEffect::SetBombType(BombType type) {
    bombType = type;
    // Types below Horizontal borrow its sprite, while bombType keeps the real value.
    bombIcon->SetSprite(Sprite::Get(fmt::format("board/blast_{}", static_cast<int>(std::max(type, Horizontal)))));
}

void BombAreaEffect::PlayBombPs() {
    bombPs->StopAndClear();
    bombPs->Play();
}

void BombAreaEffect::AreaPartitionAnimation(int ring) {
    for (BombTile* tile : TilesOf(ring)) tile->PlayActiveAnim();
}

void BombAreaEffect::AreaPartitionEffect(int ring) {
    for (BombTile* tile : TilesOf(ring)) bombType == Combine ? tile->PlayCombineEffect() : tile->PlayEffect();
}

int BombAreaEffect::SetBombRecipe(BombRecipe newRecipe) {
    recipe = newRecipe;
    return WavesOf(recipe).count;
}

void BombAreaEffect::AreaLineEffect(int wave) {
    const Waves waves = WavesOf(recipe);
    const float lifetime = wave == 0 ? kFirstWaveSeconds : kLaterWaveSeconds;
    for (const bool isRotation : {false, true}) {
        if (!(isRotation ? waves.columns : waves.rows)) continue;
        Streak(-wave, isRotation, lifetime);
        // Wave 0 lies on the middle itself, where a second streak would fall on the first; wave 2
        // gets one at -2 and one at 2.
        if (wave > 0) Streak(wave, isRotation, lifetime);
    }
}

void BombAreaEffect::Streak(int offset, bool isRotation, float lifetime) {
    Node* streak = linePf->Clone();
    // An upright streak is shifted sideways, a level one up or down.
    streak->SetPosition((isRotation ? Vec2(offset, 0) : Vec2(0, offset)) * spacing);
    streak->SetRotation(isRotation ? kUpright : 0);
    streak->Get<Particles>()->recipe.life = lifetime;
    streak->Get<EffectAmtCtrl>()->SetEffect();
}
