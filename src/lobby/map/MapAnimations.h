// What the world map celebrates when the player comes back to it: a cleared stage, medals that fly to their counter,
// a special stage or a chapter that opens. The animations wait their turn in the map's queue.
#pragma once

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Child.h"
#include "foundation/ComponentPool.h"

class MapGroup;
class QFSceneButton;
class WorldmapScroll;

class MapAnimations : public Component {
public:
    void QueueStageClear(int chapter, int stageIdx, int addMedalCount);
    void QueueSpecialClear(QFSceneButton* special);
    void QueueChapterOpen(int chapter);

    // Gives a stage button its own ground back in place of the clear animation.
    void EndButtonAnimation();

private:
    void OnLoad() override;
    void OnDisable() override;

    Routine StageClear(int chapter, int stageIdx, int gained);
    Routine SpecialClear(Ref<QFSceneButton> special);
    Routine ChapterOpen(int chapter);
    Routine SPTrail(Ref<QFSceneButton> special);
    Routine SendMedals(int count);
    Routine MedalTrail(Vec2 from);

    void FlipButton(QFSceneButton& button, int medals);
    void OpenSpecialAfter(const MapGroup& group, int stageIdx);

    Ref<WorldmapScroll> map;
    Ref<QFSceneButton> toggleTarget;
    ComponentPool<Particles> fxMedalTrailPool;
    int medalsOnTheirWay = 0;

    Child<Particles> fxStageClear{this, "fxStageClear"};
    Child<Particles> fxSpStageClear{this, "fxSpStageClear"};
    Child<Particles> fxSpTrail{this, "fxSpTrail"};
    Child<Particles> fxSpOpen{this, "fxSpOpen"};
    Child<Particles> fxMedalTrail{this, "fxMedalTrail"};
    Child<Rig> skelButton{this, "skelButton"};
};
