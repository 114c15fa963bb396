// One slot of the world map's recycling list. It dresses itself for a chapter of the selected world: the scenery, the
// stage buttons along the path, the friends who stand on them, the clouds and the lock.
#pragma once

#include "engine/widgets/Polyline.h"
#include "lobby/map/ChapterArt.h"
#include "lobby/map/ChapterLock.h"
#include "lobby/map/QFSceneButton.h"

class WorldmapCharacter;
class WorldmapScroll;

class MapGroup : public Component {
public:
    static constexpr int kFiller = -1;  // the sky above the last chapter

    int chapterIdx = kFiller;
    int prevIdx = kFiller;
    std::vector<Ref<QFSceneButton>> qfSceneButtons;
    std::array<Ref<QFSceneButton>, 2> qfSpButtons;
    Ref<ChapterArt> mapArt;
    Child<ChapterLock> lock{this, "lock"};

    void UpdateItem(int chapterIndex);
    void SetChapterIndex(int chapter) { prevIdx = std::exchange(chapterIdx, chapter); }
    void SetPos(int pos, int height);

    void AddButton(QFSceneButton* button);
    void ThrowButton(std::vector<Ref<QFSceneButton>>& into);
    void DestroyButtons();
    int ButtonCount() const { return static_cast<int>(qfSceneButtons.size()); }

private:
    void OnLoad() override;
    void OnDisable() override { ReleaseFriends(); }

    void LayPath();
    void AttachArt();
    void ButtonSetting();
    void SetButton(int index, int stageTotalIndex);
    void SetSpButton(int stageStartIndex);
    void PlaceFriends(int index, int stageTotalIndex);
    Vec2 FriendPlace(int index, bool awayFromNext) const;
    void PlaceFriend(const WorldmapCharacter& character, int index) const;
    std::pair<float, float> NameLane() const;  // the world x between which a friend's name stands
    void KeepNameInLane(const WorldmapCharacter& character) const;
    void ReleaseFriends();
    void PlaceClouds();
    void QueueClears();

    Ref<WorldmapScroll> worldmapScroll;
    std::map<int, Ref<WorldmapCharacter>> yarnOverlapDic;  // by the stage's index in the chapter

    Child<Node> groupUI{this, "groupUI"};
    Children<QFSceneButton> laidOutButtons{this, "stage"};
    Children<Polyline> pathLayers{this, "path"};
    Children<Node> clouds{this, "cloud"};
};
