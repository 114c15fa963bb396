/*
 * Dresses one chapter's lock and runs its opening. Decide picks the rule by world: purchase in the
 * line world, medals and progress in the others. Either rule ends in the open or the locked look,
 * and a chapter that medals or progress have just opened is also queued with MapAnimations, which
 * later runs Open on the lock. A purchase goes from ChapterUnlock through Buy to the server and
 * joins the same queue once the player closes the popup that follows the reply.
 */
#include "lobby/map/ChapterLock.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "lobby/map/MapAnimations.h"
#include "lobby/map/WorldProgress.h"
#include "lobby/map/WorldmapScroll.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(ChapterLock);

namespace {

constexpr float kScrollSeconds = 1;
constexpr float kBreakSeconds = 5;
constexpr float kSlideSeconds = 1;
constexpr float kSlideDistance = 500;

void Buy(Ref<WorldmapScroll> map, int chapter, int buyType) {
    // The server weighs the price; the map stays free to use while it does.
    Request(NWMgr::senderM->UnlockChapter(buyType, chapter))
        .WithoutIndicator()
        .Then([map = std::move(map)](const OneMessage& reply) {
            const int opened = reply.unlockchapter().chapid();
            // Recorded before the popup shows, so the purchase counts even if the map is gone when
            // the player answers.
            UserInfo::AddItems(reply.unlockchapter().useitem());
            UserInfo::OpenedLineChapterIdx = opened;
            SystemUI::ShowPopup(DataMgr::GetString("_chapter_open_msg"), SystemPopup::Type::Ok, [map, opened](auto) {
                if (!map) return;
                map->SetContents(false);
                // Queued after the contents are set, since this puts the lock back on the group
                // that shows the chapter now.
                map->animations->QueueChapterOpen(opened);
            });
        });
}

}  // namespace

void ChapterLock::OnLoad() {
    unlockBtn->onClick.Add(this, &ChapterLock::ChapterUnlock);
    skelChapter->onEvent.Add(this, &ChapterLock::ChapterOpenEvent);
}

void ChapterLock::Decide(int chapter) {
    chapterIdx = chapter;
    if (WorldProgress::IsLineWorld()) {
        DecideByPurchase();
    } else {
        DecideByMedals();
    }
}

void ChapterLock::DecideByMedals() {
    const int needed = DataMgr::GetRestrictMedal(chapterIdx);
    // The first chapter has no stage before it, so it skips the progress check.
    const bool reached = chapterIdx == 0 || UserInfo::IsClearStage(WorldProgress::StageId(LastStageBefore()));
    if (!reached || UserInfo::TotalMedal() < needed) return ShowLocked();

    const int cleared = WorldProgress::Cleared();
    int& clearedBefore = WorldProgress::PreviouslyCleared();
    // With a need of 30, a total that goes from 28 to 31 has just been afforded. For a chapter
    // that starts at stage 40, progress that goes from 38 to 39 has just reached it. A previous
    // progress below 1 never counts as a step.
    const bool justAfforded = UserInfo::PrevTotalMedal < needed;
    const bool justReached = LastStageBefore() == cleared && clearedBefore >= 1 && clearedBefore < cleared;
    if (!justAfforded && !justReached) return ShowOpen();

    // One clear can do both, and the chapter must open only once.
    UserInfo::PrevTotalMedal = UserInfo::TotalMedal();
    // This writes through the reference, so the next Decide finds neither condition fresh and
    // shows the chapter open.
    clearedBefore = cleared;
    ShowLocked();
    Map()->animations->QueueChapterOpen(chapterIdx);
}

void ChapterLock::DecideByPurchase() {
    if (chapterIdx < 1 || UserInfo::IsOpenChapter(chapterIdx)) return ShowOpen();

    ShowLocked();
    const bool justReached = UserInfo::LineLastStage == WorldProgress::StageId(LastStageBefore());
    // ShowLocked has to run first, as it sets whether the button is interactable. The flag is
    // tested last, so it is raised only when the offer is really made, and a later Decide does not
    // repeat it.
    if (unlockBtn->Interactable() && justReached && !std::exchange(chapterOpenCheck, true)) ChapterUnlock();
}

void ChapterLock::ShowNothing() {
    ShowOpen();
    // ShowOpen has just made these clouds opaque, so they are hidden after it.
    groupCloud->alpha = 0;
    chapterOpenCheck = false;
}

void ChapterLock::ShowOpen() {
    PartClouds(1);
    ShowCard(true);
    groupLockCloud->SetActive(false);
    objLockGround->SetActive(false);
}

// Also undoes what an earlier opening left behind: its animation events hide the ground and the
// requirement, and its end leaves the clouds apart.
void ChapterLock::ShowLocked() {
    PartClouds(0);
    ShowCard(false);
    groupLockCloud->SetActive(true);
    objLockGround->SetActive(true);
    objLockGround->alpha = 1;
    skelChapter->SetEmptyAnimation();

    const bool forSale = WorldProgress::IsLineWorld() && !UserInfo::IsOpenChapter(chapterIdx);
    unlockBtn->SetActive(forSale);
    // A chapter that starts at stage 40 can be bought while progress stands at 39, but not at 38.
    unlockBtn->SetInteractable(LastStageBefore() == WorldProgress::Cleared());
    requirement->SetActive(!forSale);
    txtOpenMedal->SetText(Requirement());
}

void ChapterLock::ChapterUnlock() {
    if (!WorldProgress::IsLineWorld()) return;

    using Answer = SystemPopup::ConsumeAnswer;
    const TKUtility::ChapterPrice price = TKUtility::GetChapterOpenItem(chapterIdx);
    SystemUI::ShowConsumePopup({.consumeType = SystemPopup::ConsumeType::ItemItem,
                                .title = DataMgr::GetString("_common_alarm"),
                                .mainContent = DataMgr::GetString("_chapter_buy_msg"),
                                .item1Id = ItemID::Vorava,
                                .item1Count = price.vorava,
                                .item2Id = ItemID::Beads,
                                .item2Count = price.beads},
                               [map = Ref(Map()), chapter = chapterIdx](SystemPopup*, Answer answer) {
                                   if (answer != Answer::Item1 && answer != Answer::Item2) return;
                                   // The answer's enum value is sent as the buy type, so
                                   // renumbering ConsumeAnswer would change the request.
                                   Buy(map, chapter, static_cast<int>(answer));
                               });
}

// Takes about 7 seconds: 1 to scroll, 5 for the break and 1 to part the clouds.
Routine ChapterLock::Open(Ref<Node> firstSight) {
    ShowLocked();
    Map()->ScrollSnap(skelChapter->node, kScrollSeconds);
    co_await Seconds(kScrollSeconds);

    skelChapter->SetAnimation("Capter_open");
    SoundMgr::Play("chapterOpen");
    co_await Seconds(kBreakSeconds);

    Map()->ScrollSnap(firstSight, kScrollSeconds);
    ShowCard(true);
    // Squaring makes the clouds start slowly: at half time the progress is 0.25, so they stand 125
    // units out and the lock's clouds have faded to 0.75.
    co_await Animate(kSlideSeconds, [this](float progress) { PartClouds(progress * progress); });
    ShowOpen();
}

void ChapterLock::ChapterOpenEvent(std::string_view event) {
    if (event == "effect_call") {
        fxChapterOpen->Play();
        requirement->SetActive(false);
    } else if (event == "sprite_off") {
        objLockGround->alpha = 0;
    }
}

void ChapterLock::PartClouds(float progress) {
    groupLockCloud->alpha = 1 - progress;
    groupCloud->alpha = progress;
    lockCloudLeft->SetX(-kSlideDistance * progress);
    lockCloudRight->SetX(kSlideDistance * progress);
}

// The chapter's name card, in the art of each world, shows once the clouds part; until then they would hide it.
void ChapterLock::ShowCard(bool shown) {
    node->Parent()->Visit([shown](Node& part) {
        if (part.name == "card") part.SetActive(shown);
    });
}

std::string ChapterLock::Requirement() const {
    // The index counts from 0 and the text from 1, so 39 reads as 40.
    if (WorldProgress::IsLineWorld()) return Format(DataMgr::GetString("_need_stage_clear"), LastStageBefore() + 1);
    return fmt::format("{}\n{}", DataMgr::GetString("_chapter_require_medal"), DataMgr::GetRestrictMedal(chapterIdx));
}

int ChapterLock::LastStageBefore() const {
    return DataMgr::GetStageTotalIdx(chapterIdx, 0) - 1;
}

WorldmapScroll* ChapterLock::Map() const {
    return node->GetInParents<WorldmapScroll>();
}
