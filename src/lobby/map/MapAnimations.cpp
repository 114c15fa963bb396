/*
 * Turns each celebration into a routine for the map's queue, and starts shorter routines beside it
 * for the trails of medals and special stages. Groups and buttons can change during a wait, so
 * routines look groups up again and test a Ref before they use it. The stage buttons share one
 * rig, so a new flip first ends the one before. All medal trails share one tally of medals in
 * flight, which holds the counter back until they land.
 */
#include "lobby/map/MapAnimations.h"

#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "foundation/SoundMgr.h"
#include "lobby/bars/QFStateBar.h"
#include "lobby/map/MapGroup.h"
#include "lobby/map/StageIcons.h"
#include "lobby/map/WorldProgress.h"
#include "lobby/map/WorldmapScroll.h"
#include "meta/reward/Pop_Reward.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"
#include "ui/effects/EffectAmtCtrl.h"

REGISTER_COMPONENT(MapAnimations);

namespace {

constexpr float kClearSeconds = 1.5f;
constexpr float kFlipDelay = 0.3f;
constexpr float kTrailSeconds = 0.5f;
constexpr float kMedalInterval = 0.2f;
constexpr float kMedalSwerve = 200;
constexpr float kSpecialSwerve = 100;
constexpr int kFirstSightOfChapter = 4;
constexpr float kPause = 1;
constexpr float kReturnSeconds = 1.5f;

void PlayAt(Particles& effect, const Component& place) {
    effect.node->SetWorldPosition(place.node->WorldPosition());
    effect.Play();
}

// With a total of 31 and 3 medals in flight the counter reads 28, then climbs by one as each
// lands.
void ShowMedalTotal(int stillToCome) {
    UIMgr::StateBar->txtMedal->SetText(std::to_string(UserInfo::TotalMedal() - stillToCome));
}

}  // namespace

void MapAnimations::OnLoad() {
    map = node->GetInParents<WorldmapScroll>();
    fxMedalTrailPool = ComponentPool<Particles>(fxMedalTrail);
    skelButton->onComplete.Add(this, &MapAnimations::EndButtonAnimation);
}

void MapAnimations::OnDisable() {
    fxMedalTrailPool.SetDestroyAll(true);
    // A trail that is cut short never counts itself down, and the leftover would keep the counter
    // too low.
    medalsOnTheirWay = 0;
}

void MapAnimations::QueueStageClear(int chapter, int stageIdx, int addMedalCount) {
    map->Enqueue(StageClear(chapter, stageIdx, addMedalCount));
}

void MapAnimations::QueueSpecialClear(QFSceneButton* special) {
    map->Enqueue(SpecialClear(special));
}

void MapAnimations::QueueChapterOpen(int chapter) {
    // The lock goes up at once, because the opening may wait behind other animations and the
    // chapter must not look open until then.
    if (const MapGroup* group = map->FindGroup(chapter)) group->lock->ShowLocked();
    map->Enqueue(ChapterOpen(chapter));
}

// A rebuild deals the chapters out to the groups anew, so the group is looked up again after every wait.
Routine MapAnimations::StageClear(int chapter, int stageIdx, int gained) {
    const int stage = DataMgr::GetStageTotalIdx(chapter, stageIdx);
    const int medals = WorldProgress::Medals(stage);
    if (const MapGroup* group = map->FindGroup(chapter)) {
        const QFSceneButton& button = *group->qfSceneButtons[stageIdx];
        // The button first goes back to its earlier look: 3 medals with 1 gained shows 2. A gain
        // larger than the medals held is cut off at 0.
        const int medalsBefore = std::max(medals - gained, 0);
        if (stage == WorldProgress::Cleared()) button.imgGround->SetSprite(StageIcons::Cleared(medalsBefore));
        PlayAt(*fxStageClear, button);
    }
    co_await Seconds(kFlipDelay);

    if (const MapGroup* group = map->FindGroup(chapter)) {
        // The trails started here are not awaited, so the queue moves on after kClearSeconds
        // whether or not they have landed.
        OpenSpecialAfter(*group, stageIdx);
        FlipButton(*group->qfSceneButtons[stageIdx], medals);
        if (!WorldProgress::IsLineWorld()) Start(SendMedals(gained));
    }
    co_await Seconds(kClearSeconds - kFlipDelay);
}

// The button's own ground is hidden while the rig plays in its place, but already gets the new
// sprite, ready for when EndButtonAnimation shows it again.
void MapAnimations::FlipButton(QFSceneButton& button, int medals) {
    EndButtonAnimation();
    toggleTarget = &button;
    button.imgGround->SetEnabled(false);
    button.imgGround->SetSprite(StageIcons::Cleared(medals));

    skelButton->node->SetParent(button.node);
    skelButton->node->SetAsFirstSibling();
    skelButton->node->SetPosition(Vec2(0));
    skelButton->SetEnabled(true);
    skelButton->SetSkin(UserInfo::StageModeReturn<std::string>(fmt::format("star{}", medals),
                                                               fmt::format("Item_star{}", medals), "line"));
    skelButton->SetAnimation("00_clear");
}

// Runs when the rig completes and before each new flip. The target is kept, so a second call just
// enables the same ground again.
void MapAnimations::EndButtonAnimation() {
    if (toggleTarget) toggleTarget->imgGround->SetEnabled(true);
    skelButton->SetEnabled(false);
}

void MapAnimations::OpenSpecialAfter(const MapGroup& group, int stageIdx) {
    if (!WorldProgress::IsSpeedWorld()) return;
    if (stageIdx != Define::bigStageOpenIdx1 && stageIdx != Define::bigStageOpenIdx2) return;

    QFSceneButton* special = group.qfSpButtons[stageIdx == Define::bigStageOpenIdx1 ? 0 : 1];
    if (UserInfo::IsClearStage(Define::bigStageStartIdx + special->stageIdx)) return;
    // The lookup adds a missing entry as false, and the exchange marks it open, so the trail for a
    // special stage starts only the first time.
    if (!std::exchange(UserInfo::userBigstageInfoDic[special->stageIdx], true)) Start(SPTrail(special));
}

Routine MapAnimations::SPTrail(Ref<QFSceneButton> special) {
    const Vec2 from = fxStageClear->node->LocalPosition();
    const Vec2 to = node->WorldToLocal(special->node->WorldPosition());
    const Vec2 swerve = from + Random::Looks().InsideUnitCircle() * kSpecialSwerve;
    PlayAt(*fxSpTrail, *fxStageClear);
    // The path bends from the cleared stage to the special one. At half progress it is a quarter
    // of the way there, pushed aside by a quarter of the swerve, at most 25 units.
    co_await Animate(kTrailSeconds, [=, this](float progress) {
        fxSpTrail->node->SetLocalPosition(Lerp(from, Lerp(swerve, to, progress), progress));
    });

    fxSpTrail->Stop();
    if (!special) co_return;
    special->imgGround->SetSprite(StageIcons::Get(StageIcons::SPOPEN));
    PlayAt(*fxSpOpen, *special);
    SoundMgr::Play("specialOpen");
}

Routine MapAnimations::SendMedals(int count) {
    // The whole gain is held back before the first medal leaves. For a count of 3, trails start at
    // 0.2, 0.4 and 0.6 seconds and land half a second later. A count of 0 merely refreshes the
    // counter.
    ShowMedalTotal(medalsOnTheirWay += count);
    for (int i = 0; i < count; ++i) {
        co_await Seconds(kMedalInterval);
        Start(MedalTrail(fxStageClear->node->WorldPosition()));
    }
}

Routine MapAnimations::MedalTrail(Vec2 from) {
    Node* counter = UIMgr::StateBar->btnMedals->node;
    const Vec2 to = counter->WorldPosition();
    // The middle point lies up to 200 units off the start on each axis, so medals from one stage
    // fan out.
    const Vec2 middle = from + Vec2(Random::Looks().Range(-1.f, 1.f), Random::Looks().Range(-1.f, 1.f)) * kMedalSwerve;
    const Ref<Particles> trail = fxMedalTrailPool.GetObject(counter, true);
    trail->node->SetWorldPosition(from);
    trail->SetActive(true);
    trail->Play();
    co_await Animate(kTrailSeconds, [=](float progress) {
        trail->node->SetWorldPosition(EffectAmtCtrl::BezierCurve(progress, from, middle, to));
    });

    fxMedalTrailPool.RestoreComponent(trail);
    UIMgr::StateBar->fxMedal->Play();
    SoundMgr::Play("medalGet");
    ShowMedalTotal(--medalsOnTheirWay);
}

Routine MapAnimations::SpecialClear(Ref<QFSceneButton> special) {
    if (!special) co_return;
    // The map has already drawn the stage as cleared, so it goes back to the open look to make the
    // change visible.
    special->imgGround->SetSprite(StageIcons::Get(StageIcons::SPOPEN));
    PlayAt(*fxSpStageClear, *special);
    co_await Seconds(kFlipDelay);

    if (special) special->imgGround->SetSprite(StageIcons::Get(StageIcons::SPCLEAR));
    co_await Seconds(kClearSeconds - kFlipDelay);
}

Routine MapAnimations::ChapterOpen(int chapter) {
    // The lock's part ends early when a rebuild switches its group off.
    if (const MapGroup* group = map->FindGroup(chapter)) {
        // Open is started on the lock, not here, so that it ends with the lock's group; Finished
        // lets this routine go on either way. The group needs at least five stage buttons for the
        // index 4.
        co_await Finished(group->lock->Start(group->lock->Open(group->qfSceneButtons[kFirstSightOfChapter]->node)));
    }
    co_await Seconds(kPause);

    map->ScrollSnap(map->playerYarn->node, kReturnSeconds);
    co_await Seconds(kPause);
    // A reward waits until the map has begun its way back to the player.
    if (UserInfo::ChapterOpenReward) UIMgr::Instance->reward->Open(UserInfo::ChapterOpenRewardItem, true);
}
