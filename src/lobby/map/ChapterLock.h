// The clouds and the padlock over a closed chapter of the world map. It decides whether its chapter is open, sells a
// chapter of the line world, and plays the opening.
#pragma once

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

class MapGroup;
class WorldmapScroll;

class ChapterLock : public Component {
public:
    // Takes the look of a chapter of the selected world. One that has just opened queues its opening.
    void Decide(int chapter);
    void ShowNothing();  // above the last chapter
    void ShowOpen();
    void ShowLocked();

    // Offers the chapter for Vorava or Beads.
    void ChapterUnlock();

    // Shows the lock, breaks it and parts the clouds; then the map rests on `firstSight`.
    Routine Open(Ref<Node> firstSight);

private:
    void OnLoad() override;
    void ChapterOpenEvent(std::string_view event);
    void DecideByMedals();
    void DecideByPurchase();
    void PartClouds(float progress);
    void ShowCard(bool shown);
    std::string Requirement() const;
    int LastStageBefore() const;
    WorldmapScroll* Map() const;

    int chapterIdx = 0;
    bool chapterOpenCheck = false;  // the chapter has been offered unasked

    Child<Node> objLockGround{this, "objLockGround"};
    Child<Node> groupCloud{this, "groupCloud"};
    Child<Node> groupLockCloud{this, "groupLockCloud"};
    Child<Node> lockCloudLeft{this, "lockCloudLeft"};
    Child<Node> lockCloudRight{this, "lockCloudRight"};
    Child<Rig> skelChapter{this, "skelChapter"};
    Child<Particles> fxChapterOpen{this, "fxChapterOpen"};
    Child<Node> requirement{this, "requirement"};
    Child<Label> txtOpenMedal{this, "txtOpenMedal"};
    Child<Button> unlockBtn{this, "unlockBtn"};
};
