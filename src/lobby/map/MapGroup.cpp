#include "lobby/map/MapGroup.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "data/DataMgr.h"
#include "foundation/Lookup.h"
#include "lobby/map/MapAnimations.h"
#include "lobby/map/StageIcons.h"
#include "lobby/map/StagePick.h"
#include "lobby/map/WorldProgress.h"
#include "lobby/map/WorldmapScroll.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(MapGroup);

namespace {

constexpr int kArtCount = 15;  // the scenery and the clouds repeat after so many chapters
constexpr int kStepsPerBend = 5;
constexpr Vec2 kFriendAside(52, -14);
constexpr float kNameStep = 12;                      // in world units, between the places tried for a friend's name
constexpr float kShortcutColumnReach = 12 + 64 + 6;  // from either side of the map, with a little room

// A curve through all the points but the first and the last, which only give its ends their direction.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
    std::vector<Vec2> curve{points[1]};
    for (size_t i = 1; i + 2 < points.size(); ++i) {
        for (int step = 1; step <= kStepsPerBend; ++step) {
            const float along = static_cast<float>(step) / kStepsPerBend;
            curve.push_back(glm::catmullRom(points[i - 1], points[i], points[i + 1], points[i + 2], along));
        }
    }
    return curve;
}

struct SpecialLook {
    Sprite ground;
    Sprite bubble;
};

SpecialLook LookOfSpecial(int special, int gap) {
    if (gap < 0) return {StageIcons::Get(StageIcons::SPLOCK), {}};

    const StageInfo result = ValueOr(UserInfo::userStageInfoDic, Define::bigStageStartIdx + special);
    if (result.isClear) return {StageIcons::Get(StageIcons::SPCLEAR), StageIcons::Get(StageIcons::COMPLETE)};
    return {StageIcons::Get(StageIcons::SPOPEN), StageIcons::Get(result.isBuy ? StageIcons::PLAY : StageIcons::NEW)};
}

}  // namespace

void MapGroup::OnLoad() {
    for (QFSceneButton* button : laidOutButtons) qfSceneButtons.emplace_back(button);
    LayPath();
}

// The template gives the way in from the chapter below. The path goes on through the stages, and leaves as the next
// chapter's comes in.
void MapGroup::LayPath() {
    std::vector<Vec2> points = pathLayers[0]->points;
    const Vec2 height(0, node->Size().y);
    const std::array wayOut{points.at(0) + height, points.at(1) + height};
    for (const auto& button : qfSceneButtons) points.push_back(button->node->Position());
    points.insert(points.begin(), points.back() - height);
    points.insert(points.end(), wayOut.begin(), wayOut.end());

    const std::vector<Vec2> curve = Smoothed(points);
    for (Polyline* layer : pathLayers) layer->points = curve;
}

void MapGroup::UpdateItem(int chapterIndex) {
    worldmapScroll = node->GetInParents<WorldmapScroll>();
    const bool isFiller = chapterIndex >= WorldProgress::ChapterCount();
    SetChapterIndex(isFiller ? kFiller : chapterIndex);
    node->name = isFiller ? "filler" : fmt::format("group_{}", chapterIndex + 1);

    ReleaseFriends();
    AttachArt();
    groupUI->SetActive(!isFiller);
    ButtonSetting();
    if (isFiller) return lock->ShowNothing();

    const int first = DataMgr::GetStageTotalIdx(chapterIdx, 0);
    for (int index = 0; index < ButtonCount(); ++index) SetButton(index, first + index);
    SetSpButton(first);
    PlaceClouds();
    QueueClears();
    lock->Decide(chapterIdx);
}

void MapGroup::AttachArt() {
    // Another group may have taken it over already.
    if (mapArt && mapArt->node->Parent() == node) mapArt->SetActive(false);

    mapArt = worldmapScroll->TakeArt(chapterIdx % kArtCount, node);
    mapArt->node->SetAsFirstSibling();
    mapArt->ShowSelectedWorld();
    mapArt->SetActive(true);
    qfSpButtons = {mapArt->specials[0], mapArt->specials[1]};
}

void MapGroup::ButtonSetting() {
    for (const auto& button : qfSpButtons) button->SetActive(chapterIdx != kFiller && WorldProgress::IsSpeedWorld());
}

void MapGroup::SetButton(int index, int stageTotalIndex) {
    qfSceneButtons[index]->SetButton(chapterIdx, index, StageIcons::OfStage(stageTotalIndex),
                                     WorldProgress::Gap(stageTotalIndex), StagePick::OnButtonUP);
    PlaceFriends(index, stageTotalIndex);
}

void MapGroup::SetSpButton(int stageStartIndex) {
    const int progress = UserInfo::ClearedSpeedStage - stageStartIndex;
    const std::array gaps{progress - Define::bigStageOpenIdx1, progress - Define::bigStageOpenIdx2};
    const int count = static_cast<int>(qfSpButtons.size());
    for (int i = 0; i < count; ++i) {
        const int special = count * chapterIdx + i;
        const SpecialLook look = LookOfSpecial(special, gaps[i]);
        qfSpButtons[i]->SetSpButton(chapterIdx, special, look.ground, look.bubble, gaps[i], StagePick::OnSpButtonUP);
    }
}

// One yarn stands on a stage, and carries the others there in its list.
void MapGroup::PlaceFriends(int index, int stageTotalIndex) {
    std::vector<FriendData> friends;
    std::ranges::copy_if(UserInfo::friendDatas, std::back_inserter(friends),
                         [&](const FriendData& data) { return WorldProgress::FriendStage(data) == stageTotalIndex; });
    if (stageTotalIndex == WorldProgress::PlayerStage()) return worldmapScroll->playerYarn->SetCompany(friends);
    if (friends.empty()) return;

    WorldmapCharacter* character = worldmapScroll->characterPool.GetObject(worldmapScroll->characters, false);
    character->SetActive(true);
    character->node->SetAsFirstSibling();
    character->SetCharacter(friends.back());
    character->SetCompany({friends.rbegin() + 1, friends.rend()});
    PlaceFriend(*character, index);
    yarnOverlapDic[index] = character;
}

Vec2 MapGroup::FriendPlace(int index, bool awayFromNext) const {
    const Vec2 here = qfSceneButtons[index]->node->WorldPosition();
    const Node* next = index + 1 < ButtonCount() ? qfSceneButtons[index + 1]->node : node;
    const float away = std::copysign(kFriendAside.x, here.x - next->WorldPosition().x);
    return here + Vec2(awayFromNext ? away : -away, kFriendAside.y);
}

// Beside the stage, on the side where the friend's name and list button cover no other stage's button: most often away
// from the next stage, but where the path turns back, away from the one before. Where the path is crowded on both
// sides, the name slides along its lane to the nearest gap between the buttons. The list button stands on the
// figure's far side from its own stage, off the stage's number.
void MapGroup::PlaceFriend(const WorldmapCharacter& character, int index) const {
    Node* list = character.btnFriendList->node;
    const auto keepListOutside = [&] {
        const bool right = character.node->WorldPosition().x >= qfSceneButtons[index]->node->WorldPosition().x;
        list->SetX(std::copysign(list->Position().x, right ? 1.f : -1.f));
    };
    const auto coversAStage = [&] {
        keepListOutside();
        const Rect name = character.yarn->BubbleRect();
        const std::optional<Rect> listRect = list->ActiveSelf() ? std::optional(list->WorldRect()) : std::nullopt;
        return std::ranges::any_of(qfSceneButtons, [&](const QFSceneButton* button) {
            const Rect stage = button->node->WorldRect();
            return button != qfSceneButtons[index] && button->node->ActiveInHierarchy() &&
                   (!name.Intersection(stage).Empty() || (listRect && !listRect->Intersection(stage).Empty()));
        });
    };
    for (const bool awayFromNext : {true, false}) {
        character.node->SetWorldPosition(FriendPlace(index, awayFromNext));
        KeepNameInLane(character);
        if (!coversAStage()) return;
    }
    character.node->SetWorldPosition(FriendPlace(index, true));
    KeepNameInLane(character);
    const auto [laneLeft, laneRight] = NameLane();
    const Rect home = character.yarn->BubbleRect();
    std::vector<float> lefts;
    for (float left = laneLeft; left + home.Width() <= laneRight; left += kNameStep) lefts.push_back(left);
    std::ranges::sort(lefts, {}, [&](float left) { return std::abs(left - home.min.x); });
    for (const float left : lefts) {
        character.yarn->KeepBubbleWithin(left, left + home.Width());
        if (!coversAStage()) return;
    }
    // Nowhere clear: the name is left out, and the figure still opens the friend's profile.
    KeepNameInLane(character);
    keepListOutside();
    character.yarn->SetBubble(YarnAvatar::NONE, "");
}

// The shortcut columns stand over both sides of the map; a friend's name stays between them, where it can be read
// and tapped, while the figure keeps beside its stage.
std::pair<float, float> MapGroup::NameLane() const {
    const Rect map = worldmapScroll->node->WorldRect();
    const float column = kShortcutColumnReach * glm::length(worldmapScroll->node->ToWorld().x);
    return {map.min.x + column, map.max.x - column};
}

void MapGroup::KeepNameInLane(const WorldmapCharacter& character) const {
    const auto [left, right] = NameLane();
    character.yarn->KeepBubbleWithin(left, right);
}

void MapGroup::ReleaseFriends() {
    for (const auto& [index, character] : std::exchange(yarnOverlapDic, {})) {
        if (worldmapScroll) worldmapScroll->characterPool.RestoreComponent(character);
    }
}

void MapGroup::PlaceClouds() {
    const size_t key = chapterIdx % kArtCount;
    if (key >= worldmapScroll->cloudPosDatas.size()) return;

    const auto& layout = worldmapScroll->cloudPosDatas[key].data;
    if (layout.empty()) return;
    for (int i = 0; i < clouds.size(); ++i) {
        const bool placed = i < std::ssize(layout);
        clouds[i]->SetActive(placed);
        if (placed) clouds[i]->SetPosition({layout[i].x, layout[i].y});
    }
}

void MapGroup::QueueClears() {
    if (UserInfo::chapterIdx == chapterIdx && UserInfo::stageIdx >= 0 && UserInfo::stageIdx < ButtonCount()) {
        const int addMedalCount = std::max(UserInfo::AddMedalCount(), 0);
        const bool isFirstClear = std::exchange(UserInfo::LastClearedStage, UserInfo::kNoStage) >= 0;
        if (addMedalCount > 0 || isFirstClear) {
            worldmapScroll->animations->QueueStageClear(chapterIdx, UserInfo::stageIdx, addMedalCount);
        }
    }

    if (UserInfo::chapterIdx != Define::bigStageStartIdx) return;
    for (const auto& button : qfSpButtons) {
        if (button->stageIdx != UserInfo::LastClearedBigstage) continue;
        if (!UserInfo::IsClearStage(Define::bigStageStartIdx + button->stageIdx)) continue;
        UserInfo::LastClearedBigstage = UserInfo::kNoStage;
        worldmapScroll->animations->QueueSpecialClear(button);
    }
}

void MapGroup::SetPos(int pos, int height) {
    const Vec2 bottom(0.5f, 0);
    const float width = node->Size().x;
    node->SetAnchors(bottom, bottom);
    node->SetPivot(bottom);
    node->SetPosition(Vec2(0, pos));
    node->SetSize(Vec2(width, height));
}

void MapGroup::AddButton(QFSceneButton* button) {
    qfSceneButtons.emplace_back(button);
    button->SetParent(groupUI);
}

void MapGroup::ThrowButton(std::vector<Ref<QFSceneButton>>& into) {
    for (const auto& button : std::exchange(qfSceneButtons, {})) {
        button->SpriteClear();
        into.push_back(button);
    }
}

void MapGroup::DestroyButtons() {
    for (const auto& button : std::exchange(qfSceneButtons, {})) button->node->Destroy();
}
