// The scrolling map of the selected world, a recycling list of chapters from the bottom up. It knows where each stage
// lies, glides to places, keeps the yarns and the scenery that the chapters share, and plays their animations in turn.
// Stages are counted from 0 at the start of the world.
#pragma once

#include <deque>

#include "data/tables/WorldTables.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/ComponentPool.h"
#include "lobby/map/WorldmapCharacter.h"
#include "ui/lists/InfiniteScroll.h"

class ChapterArt;
class MapAnimations;
class MapGroup;
class Worldmap_InfiniteScroll;

class WorldmapScroll : public Component {
public:
    WorldmapScroll();

    Child<InfiniteScroll> infiniteScroll{this, "content"};
    Child<WorldmapCharacter> playerYarn{this, "playerYarn"};
    Child<Node> characters{this, "characters"};
    Child<MapAnimations> animations{this, "fx"};
    ComponentPool<WorldmapCharacter> characterPool;
    std::vector<CloudData> cloudPosDatas;

    // Builds the map anew. It stays where it is, but for the first time and with `gotoChapter`: then it lands on the
    // player's stage.
    void SetContents(bool gotoChapter);
    MapGroup* FindGroup(int chapter) const;  // null unless the chapter is in view or near it
    // The chapters' name cards that lie in view.
    std::vector<const Node*> ShownCards() const;
    // The button of the stage that the player plays next, where it lies in view; null elsewhere.
    const Node* ShownPlayerStage() const;

    void GotoStage(int stageIdx, bool immediately);
    void GotoChapter(int chapterIdx);
    void SetChapter(int chapter);
    void GoToYarnPosition();
    void ScrollSnap(float x, float y, float duration);
    void ScrollSnap(const Node* target, float duration);  // to the middle of the view
    void CheckYarnPos();

    // No touch gets through until every queued animation has been played.
    void Enqueue(Routine animation);
    bool IsAnimating() const { return mainCoroutine.Active() || !coroutineQueue.empty(); }

    // Moves the one scenery of that key to a group, building it if need be.
    ChapterArt* TakeArt(int key, Node* group);
    // Releases the scenery and the stage pictures, for the time that the lobby is left.
    Routine ClearWorldMap();

private:
    void OnLoad() override;
    void OnDisable() override;

    void StartListAt(int chapter);
    void PlacePlayer();
    void StandPlayerClear();
    void FinishRebuild();
    Vec2 StagePosition(int stage) const;
    float ViewHeight() const { return scrollView->Viewport()->Size().y; }
    void SetContentPosition(Vec2 position);
    void ShowScrollButtons(bool up, bool down);
    Routine SmoothScroll(Vec2 start, Vec2 goal, float duration);
    Routine SnapCoroutine(Ref<Node> target, float duration);
    Routine DequeueCoroutines(float interval);
    void BlockTouches(bool block);

    Child<ScrollView> scrollView{this, "mapScroll"};
    Child<Worldmap_InfiniteScroll> worldmap_InfiniteScroll{this, "content"};
    Child<MapGroup> groupPrototype{this, "itemPrototype"};
    Child<WorldmapCharacter> CharacterPrefab{this, "friendYarn"};
    Child<Button> btnScrollUp{this, "btnScrollUp"};
    Child<Button> btnScrollDown{this, "btnScrollDown"};
    Child<Label> txtScrollUp{this, "txtScrollUp"};
    Child<Label> txtScrollDown{this, "txtScrollDown"};

    std::map<int, Ref<ChapterArt>> mapArtDic;
    std::deque<Routine> coroutineQueue;
    Subscription mainCoroutine;
    Subscription playingCoroutine;
    Subscription scrollCoroutine;
    Subscription disposable;  // the second step of a rebuild
    bool initialSetup = true;
    bool blocking = false;
};
