/*
 * Scrolls the world map, stands the player's yarn on it and plays queued animations one after
 * another. SetContents rebuilds the list and defers FinishRebuild, which adjusts the yarn, checks
 * what is in view and starts the queue. The ways to a stage, a chapter or the yarn meet in
 * ScrollSnap, which sets the position at once or starts a glide in scrollCoroutine. CheckYarnPos
 * reacts to scrolling and chooses between the yarn and the buttons that lead back to it. The
 * content's y is 0 at the first chapter and negative further up.
 */
#include "lobby/map/WorldmapScroll.h"

#include "assets/AssetManager.h"
#include "data/DataMgr.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "foundation/Json.h"
#include "lobby/map/MapAnimations.h"
#include "lobby/map/MapGroup.h"
#include "lobby/map/QFSceneButton.h"
#include "lobby/map/WorldProgress.h"
#include "lobby/map/Worldmap_InfiniteScroll.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(WorldmapScroll);

namespace {

constexpr float kSnapSeconds = 1;
constexpr float kAnimationInterval = 0.5f;
constexpr float kLongestRun = 20;  // seconds, for all the animations of a queue together
constexpr float kMostAside = 36;   // in the map's units: the player's yarn still stands on its stage's rim
constexpr float kNumberRoom = 2;   // between the figure and a number that it stands aside from

// More than an edge that letters may share with their neighbours.
bool Meet(const Rect& picture, const Rect& number) {
    constexpr float kEdge = 2;
    const Rect shared = picture.Intersection(number);
    // Both sides have to exceed the edge: an overlap of 10 by 1.5 doesn't count.
    return shared.Width() > kEdge && shared.Height() > kEdge;
}

}  // namespace

WorldmapScroll::WorldmapScroll() = default;

void WorldmapScroll::OnLoad() {
    if (UIMgr::Instance) UIMgr::Instance->worldmapScroll = this;
    characterPool = ComponentPool<WorldmapCharacter>(CharacterPrefab);
    if (const auto table = AssetManager::LoadText("data/chapterClouds")) {
        cloudPosDatas = JsonHelper::FromJson<CloudData>(*table);
    }

    btnScrollUp->onClick.Add(this, &WorldmapScroll::GoToYarnPosition);
    btnScrollDown->onClick.Add(this, &WorldmapScroll::GoToYarnPosition);
    scrollView->onValueChanged.Add(this, &WorldmapScroll::CheckYarnPos);
    // The finger takes over; a glide still running would pull the content back onto its own
    // course.
    scrollView->onBeginDrag.Add(this, [this] { scrollCoroutine.Cancel(); });
}

void WorldmapScroll::OnDisable() {
    // The queue lifts the block only at its own end, which it may not reach when the map is
    // switched off midway.
    BlockTouches(false);
}

void WorldmapScroll::SetContents(bool gotoChapter) {
    animations->EndButtonAnimation();
    // The exchange stands first so that it runs even when gotoChapter is true. The other way
    // round, the flag would stay set and a later rebuild would jump to the player unasked.
    if (std::exchange(initialSetup, false) || gotoChapter) {
        StartListAt(WorldProgress::PlayerStage() / Define::kStagesPerChapter);
        GotoStage(WorldProgress::PlayerStage(), true);
    }

    PlacePlayer();
    worldmap_InfiniteScroll->Setting();
    infiniteScroll->Setting(worldmap_InfiniteScroll->max);
    characters->SetAsLastSibling();
    animations->node->SetAsLastSibling();

    // Enqueue uses the same timer, so a rebuild replaces a start that is still pending.
    disposable.Cancel();
    disposable = Timers::NextFrame(this, [this] { FinishRebuild(); }, Phase::EndOfFrame);
}

void WorldmapScroll::StartListAt(int chapter) {
    infiniteScroll->currentItemNo = chapter;
    // Has to match the item number above: chapter 3 with cells 1000 high gives 3000.
    infiniteScroll->diffPreFramePosition = infiniteScroll->itemScale() * chapter;
}

void WorldmapScroll::PlacePlayer() {
    playerYarn->node->SetPosition(StagePosition(WorldProgress::PlayerStage()));
    playerYarn->SetCompany({});
    playerYarn->SetCharacter(UserInfo::delegateYarn.id());
    playerYarn->SetActive(true);
}

void WorldmapScroll::FinishRebuild() {
    // Comes first, because the snap and the check below both go by where the yarn stands.
    StandPlayerClear();
    if (UserInfo::ChapterInfoSetting()) Enqueue(SnapCoroutine(playerYarn->node, kSnapSeconds));
    CheckYarnPos();
    mainCoroutine.Cancel();
    mainCoroutine = Start(DequeueCoroutines(kAnimationInterval));
}

// The player's yarn stands on its stage, but where the path climbs so steeply that the figure, at the top of its hop,
// would reach the number of another stage, it stands aside from that number on its own stage's rim.
void WorldmapScroll::StandPlayerClear() {
    const int stage = WorldProgress::PlayerStage();
    // Back to the stage's own place first, or a second call would measure from the shifted yarn.
    playerYarn->node->SetPosition(StagePosition(stage));
    const MapGroup* group = FindGroup(stage / Define::kStagesPerChapter);
    if (!group || !playerYarn->yarn) return;
    std::vector<Rect> numbers;
    for (const QFSceneButton* button : group->qfSceneButtons) {
        const std::optional<Rect> number = button->NumberReach();
        // The yarn's own stage is left out, since the figure is meant to stand there and would be
        // pushed away from its number.
        if (number && button != group->qfSceneButtons[stage % Define::kStagesPerChapter]) numbers.push_back(*number);
    }
    const std::vector<Rect> figure = playerYarn->yarn->FigureReach();
    const float feet = playerYarn->node->WorldPosition().x;
    // The world length of one unit along the yarn's x axis, which turns the limit kMostAside into
    // world units.
    const float scale = glm::length(playerYarn->node->ToWorld().x);
    float aside = 0;
    for (const Rect& picture : figure) {
        for (const Rect& number : numbers) {
            if (!Meet(picture, number)) continue;
            // A number to the right pushes the yarn left: if it begins at 50 and the picture
            // reaches 58, the way is 50 - 58 - 2 = -10. Any other number pushes it right.
            const float way = number.Center().x > feet ? number.min.x - picture.max.x - kNumberRoom
                                                       : number.max.x - picture.min.x + kNumberRoom;
            // Pushes aren't added up; one replaces the last only if it is longer than the shift
            // already chosen.
            if (std::abs(way) > std::abs(aside)) aside = std::clamp(way, -kMostAside * scale, kMostAside * scale);
        }
    }
    playerYarn->node->SetWorldPosition(playerYarn->node->WorldPosition() + Vec2(aside, 0));
}

MapGroup* WorldmapScroll::FindGroup(int chapter) const {
    for (const Ref<Node>& cell : infiniteScroll->itemList) {
        auto* group = cell->Get<MapGroup>();
        // An inactive cell may still carry the chapter of its last use, so the index alone isn't
        // enough.
        if (cell->ActiveSelf() && group->chapterIdx == chapter) return group;
    }
    return nullptr;
}

std::vector<const Node*> WorldmapScroll::ShownCards() const {
    std::vector<const Node*> cards;
    if (!node->ActiveInHierarchy()) return cards;
    const Rect view = scrollView->Viewport()->WorldRect();
    infiniteScroll->node->Visit([&](const Node& part) {
        if (part.name == "card" && part.ActiveInHierarchy() && part.WorldRect().Overlaps(view)) cards.push_back(&part);
    });
    return cards;
}

const Node* WorldmapScroll::ShownPlayerStage() const {
    if (!node->ActiveInHierarchy()) return nullptr;
    const auto [chapter, index] = std::div(WorldProgress::PlayerStage(), Define::kStagesPerChapter);
    const MapGroup* group = FindGroup(chapter);
    // A group may hold fewer buttons than a full chapter, and at() would throw for an index beyond
    // them.
    if (!group || index >= group->ButtonCount()) return nullptr;
    const Node* button = group->qfSceneButtons.at(index)->node;
    const Rect view = scrollView->Viewport()->WorldRect();
    return button->ActiveInHierarchy() && button->WorldRect().Overlaps(view) ? button : nullptr;
}

// From the middle of the content's bottom edge.
Vec2 WorldmapScroll::StagePosition(int stage) const {
    const auto [chapter, index] = std::div(stage, Define::kStagesPerChapter);
    // Reads the prototype's layout rather than a live cell, so a stage has a position even while
    // its chapter isn't in the list. With cells 1000 high, a button at 150 in chapter 2 lies at
    // 2150.
    return groupPrototype->qfSceneButtons.at(index)->node->Position() + Vec2(0, infiniteScroll->itemScale() * chapter);
}

void WorldmapScroll::GotoStage(int stageIdx, bool immediately) {
    // Brings the stage to the middle of the view: with a view of 800 and a stage at 2150, y is 400
    // - 2150 = -1750. A stage at 150 would give 250, which SetContentPosition cuts to 0.
    ScrollSnap(0, ViewHeight() / 2 - StagePosition(stageIdx).y, immediately ? 0 : kSnapSeconds);
}

void WorldmapScroll::GotoChapter(int chapterIdx) {
    ScrollSnap(0, -infiniteScroll->itemScale() * chapterIdx, kSnapSeconds);
}

void WorldmapScroll::SetChapter(int chapter) {
    ScrollSnap(0, -infiniteScroll->itemScale() * chapter, 0);
}

void WorldmapScroll::GoToYarnPosition() {
    ScrollSnap(playerYarn->node, kSnapSeconds);
    ShowScrollButtons(false, false);
}

void WorldmapScroll::ScrollSnap(const Node* target, float duration) {
    ScrollSnap(0, ViewHeight() / 2 - infiniteScroll->node->WorldToLocal(target->WorldPosition()).y, duration);
}

void WorldmapScroll::ScrollSnap(float x, float y, float duration) {
    scrollView->StopMovement();
    scrollCoroutine.Cancel();
    if (duration <= 0) return SetContentPosition({x, y});

    // From afar the map jumps, and glides only the last of the way.
    Vec2 start = infiniteScroll->node->Position();
    // With a view of 800, a way from 0 to -5000 starts at -4200 instead, one view height short of
    // the goal.
    if (std::abs(y - start.y) > 2 * ViewHeight()) start = {x, y + std::copysign(ViewHeight(), start.y - y)};
    scrollCoroutine = Start(SmoothScroll(start, {x, y}, duration));
}

Routine WorldmapScroll::SmoothScroll(Vec2 start, Vec2 goal, float duration) {
    // The sine starts fast and slows down: after half the time, about 0.71 of the way is done.
    co_await Animate(
        duration, [=, this](float progress) { SetContentPosition(Lerp(start, goal, std::sin(progress * kPi / 2))); });
    // Emptied before the check below, which would otherwise take the glide for still running and
    // return without setting the scroll buttons.
    scrollCoroutine = {};
    playerYarn->SetActive(true);
    CheckYarnPos();
}

Routine WorldmapScroll::SnapCoroutine(Ref<Node> target, float duration) {
    ScrollSnap(target, duration);
    // ScrollSnap only starts the glide; without this wait the queue would go on while the map
    // still moves.
    co_await Finished(scrollCoroutine);
}

void WorldmapScroll::SetContentPosition(Vec2 position) {
    infiniteScroll->node->SetPosition({position.x, std::min(position.y, 0.f)});
}

void WorldmapScroll::CheckYarnPos() {
    const Rect view = scrollView->Viewport()->WorldRect();
    const Rect yarn = playerYarn->node->WorldRect();
    const bool above = yarn.max.y > view.max.y;
    const bool below = yarn.min.y < view.min.y;
    if (!above && !below) {
        playerYarn->SetActive(true);
        return ShowScrollButtons(false, false);
    }
    // A snap shows the avatar wherever a part of it can be seen; a drag takes it away as soon as a part leaves.
    if (scrollCoroutine.Active()) {
        if (view.Overlaps(yarn)) playerYarn->SetActive(true);
        return;
    }
    // With the list at rest, as in the check after a rebuild, the yarn is left as it is.
    if (scrollView->velocity.y != 0) playerYarn->SetActive(false);
    if (IsAnimating()) return;

    (above ? txtScrollUp : txtScrollDown)->SetText(std::to_string(WorldProgress::PlayerStage() + 1));
    ShowScrollButtons(above, !above);
}

void WorldmapScroll::ShowScrollButtons(bool up, bool down) {
    btnScrollUp->SetActive(up);
    btnScrollDown->SetActive(down);
}

void WorldmapScroll::Enqueue(Routine animation) {
    coroutineQueue.push_back(std::move(animation));
    // A chapter that scrolls into reach has no rebuild to start the queue for it.
    if (mainCoroutine.Active() || disposable.Active()) return;
    disposable = Timers::NextFrame(this, [this] { FinishRebuild(); }, Phase::EndOfFrame);
}

Routine WorldmapScroll::DequeueCoroutines(float interval) {
    float elapsed = 0;
    // FinishRebuild cancels this loop but not the animation it was playing, so a new loop may find
    // one still active and waits for it before it takes the next.
    while (playingCoroutine.Active() || !coroutineQueue.empty()) {
        BlockTouches(true);
        if (!playingCoroutine.Active()) {
            Routine next = std::move(coroutineQueue.front());
            coroutineQueue.pop_front();
            playingCoroutine = Start(std::move(next));
        }
        // The time isn't reset between animations: if the first takes 15 seconds, the second gets
        // 5. After that, each remaining one is started and cancelled without a wait, so the
        // touches come back even if an animation never ends. The pauses between them don't count.
        for (; playingCoroutine.Active() && elapsed <= kLongestRun; elapsed += Time::Delta()) co_await NextFrame();
        playingCoroutine.Cancel();
        if (!coroutineQueue.empty()) co_await Seconds(interval);
    }
    BlockTouches(false);
}

void WorldmapScroll::BlockTouches(bool block) {
    // A repeated block does pass, and brings the layer to the front again.
    if (!std::exchange(blocking, block) && !block) return;  // other screens use the layer too
    if (!UIMgr::Instance) return;
    UIMgr::Instance->statusBackGround->SetActive(block);
    if (block) UIMgr::Instance->statusBackGround->SetAsLastSibling();
}

ChapterArt* WorldmapScroll::TakeArt(int key, Node* group) {
    // A reference into the dictionary, so whatever is loaded below is kept under this key. That
    // holds for the fallback to chapter 0 as well: the failed key isn't tried again while that art
    // exists.
    Ref<ChapterArt>& art = mapArtDic[key];
    // There is one art for each key, so a group that asks for it takes it from the group that had
    // it.
    if (art) art->node->SetParent(group);
    if (!art) Guarded([&] { art = DataMgr::GetChapterArt(key, group)->Get<ChapterArt>(); });
    if (!art) art = DataMgr::GetChapterArt(0, group)->Get<ChapterArt>();
    return art;
}

Routine WorldmapScroll::ClearWorldMap() {
    // The dictionary is emptied before the nodes are destroyed, so TakeArt can't find art that is
    // on its way out.
    for (const auto& [key, art] : std::exchange(mapArtDic, {})) {
        if (art) art->node->Destroy();
    }
    IconMgr::ClearStageIcon();
    // Comes after the art and the icons are let go, since assets still in use wouldn't be
    // unloaded.
    AssetManager::UnloadUnusedAssets();
    co_await NextFrame();
}
