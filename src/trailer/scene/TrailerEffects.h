// The particles of the trailer's scene, with their sounds.
#pragma once

#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"
#include "foundation/ComponentPool.h"

class TrailerEffects : public Component {
public:
    struct ScoreMark {
        Vec2 position;
        bool isPlus;
    };

    void PlayAddCaravan();
    // Along the edge of the floor that has moved.
    void PlayExtend(Vec2i oldSize, Vec2i newSize);
    void PlayFavorability(Vec2 yarnPosition);

    // One after the other.
    Routine PlayScoreMarks(std::vector<ScoreMark> marks);
    void ClearPools();

private:
    void OnLoad() override;

    Child<Particles> extendsPs{this, "extendsPs"};
    Child<Particles> addCaravanPs{this, "addCaravanPs"};
    Child<Particles> favorabilityPs{this, "favorabilityPs"};
    Child<Particles> plusPs{this, "plusPs"};
    Child<Particles> minusPs{this, "minusPs"};
    ComponentPool<Particles> plusPool;
    ComponentPool<Particles> minusPool;
};
