/*
 * Plays the scene's one-off effects. Those that occur singly reuse their own particles, while
 * score marks, which may overlap, are drawn from two pools made in OnLoad and go back there when
 * they stop.
 */
#include "trailer/scene/TrailerEffects.h"

#include "data/trailer/TrailerUtility.h"
#include "foundation/SoundMgr.h"

REGISTER_COMPONENT(TrailerEffects);

namespace {

constexpr Vec2 kAboveYarn{0, 1.5f};
constexpr float kBeforeMarks = 0.25f;
constexpr float kBetweenMarks = 0.15f;
constexpr float kAfterMarks = 0.5f;

}  // namespace

void TrailerEffects::OnLoad() {
    plusPool = ComponentPool<Particles>(plusPs);
    minusPool = ComponentPool<Particles>(minusPs);
}

void TrailerEffects::PlayAddCaravan() {
    addCaravanPs->Play();
    SoundMgr::Play("addCaravan");
}

void TrailerEffects::PlayExtend(Vec2i oldSize, Vec2i newSize) {
    // Through the middle of the new row of tiles, from one end of it to the other.
    const Vec2 size(newSize);
    Vec2 from{0};
    Vec2 to{0};
    // Growing from {8, 8} to {9, 8} gives a line from {8.5, 0} to {8.5, 8}. If both sides have
    // grown, only x counts.
    if (newSize.x > oldSize.x) {
        from = {size.x - 0.5f, 0};
        to = {size.x - 0.5f, size.y};
    } else if (newSize.y > oldSize.y) {
        from = {0, size.y - 0.5f};
        to = {size.x, size.y - 0.5f};
    }
    const Vec2 start = TrailerUtility::GridPoint(from, AreaType::Floor);
    const Vec2 edge = TrailerUtility::GridPoint(to, AreaType::Floor) - start;
    extendsPs->node->SetPosition(start + edge * 0.5f);
    // The check avoids a division by zero when both ends coincide because nothing has grown.
    extendsPs->node->SetRotation(edge.x == 0 ? 0 : Degrees(std::atan(edge.y / edge.x)));
    // The area is scaled along with the node, so the length is divided by that scale.
    extendsPs->recipe.area.x = glm::length(edge) / extendsPs->node->Scale().x;
    extendsPs->Play();
    SoundMgr::Play("extend");
}

void TrailerEffects::PlayFavorability(Vec2 yarnPosition) {
    favorabilityPs->node->SetPosition(yarnPosition + kAboveYarn);
    favorabilityPs->Play();
}

// The marks are taken by value because the routine still reads them after its pauses. Three marks
// start at 0.25, 0.4 and 0.55 seconds, and the routine ends at 1.2.
Routine TrailerEffects::PlayScoreMarks(std::vector<ScoreMark> marks) {
    co_await Seconds(kBeforeMarks);
    for (const ScoreMark& mark : marks) {
        ComponentPool<Particles>& pool = mark.isPlus ? plusPool : minusPool;
        Particles* particles = pool.GetObject();
        particles->onStopped.Set(this, [&pool, particles] { pool.RestoreComponent(particles); });
        particles->node->SetPosition(mark.position);
        particles->SetActive(true);
        particles->Play();
        co_await Seconds(kBetweenMarks);
    }
    co_await Seconds(kAfterMarks);
}

void TrailerEffects::ClearPools() {
    plusPool.SetDestroyAll(false);
    minusPool.SetDestroyAll(false);
}
