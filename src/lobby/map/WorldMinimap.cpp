/*
 * Slides the stage list in and out and pages through it. Open sets the row count, the position and
 * the rows before the slide starts; Close slides back and then calls itself with true to hide the
 * canvas and leave Overlays. The content's y is 0 at the first stage and falls below 0 towards
 * later ones, which the paging relies on.
 */
#include "lobby/map/WorldMinimap.h"

#include "engine/scene/Attributes.h"
#include "lobby/bars/QFStateBar.h"
#include "lobby/map/WorldProgress.h"
#include "lobby/map/WorldmapScroll.h"
#include "ui/input/Overlays.h"

REGISTER_COMPONENT(WorldMinimap);

namespace {

constexpr int kRowsBelowPlayer = 4;
constexpr int kPagesPerChapter = 2;
constexpr float kPageSeconds = 1 / 1.5f;

}  // namespace

void WorldMinimap::Configure(Attributes& attributes) {
    attributes.Read("scrollMoveCount", scrollMoveCount);
}

void WorldMinimap::OnLoad() {
    QFStateBar::updateStageMode.Add(this, &WorldMinimap::SetStageCount);
    stageMapBtnObj->onClick.Add(this, &WorldMinimap::Open);
    outside->onClick.Add(this, &WorldMinimap::DragCheck);
    // A drag takes over from a page move, which would otherwise go on setting the position against
    // it.
    scrollView->onBeginDrag.Add(this, [this] { moveScrolling.Cancel(); });

    for (const bool up : {true, false}) {
        MultiButton& button = up ? *scrollUp : *scrollDown;
        button.SetInteractable(true);
        button.ButtonDown.Add(this, [this, up] { Scroll(up); });
        button.ButtonPress.Add(this, [this, up] { Scroll(up); });
    }
}

void WorldMinimap::SetStageCount() {
    scrollView->Setup(WorldProgress::StageCount());
}

void WorldMinimap::Open() {
    if (tweenRect->IsWork()) return;

    minimapCanvas->SetActive(true);
    Overlays::Opened(*this, [this] { Close(false); });
    SetStageCount();
    SetScrollPosition();
    Refresh();
    tweenRect->Play(false, [this] { stageMapBtnObj->SetActive(false); });
}

void WorldMinimap::SetScrollPosition() {
    const bool hasPlayed = WorldProgress::LastStarted(WorldProgress::StageId(0)) != -1;
    const int stage = hasPlayed ? 0 : WorldProgress::Cleared();
    const float y = std::min(scrollView->ItemSize() * (kRowsBelowPlayer - stage), 0.f);
    moveScrolling.Cancel();
    // Stops at the last page: 25 rows at 10 to a page go no further than -15 row heights.
    scrollView->Content()->SetY(std::max(y, PageSize() - scrollView->Content()->Size().y));
}

void WorldMinimap::Close(bool immediately) {
    if (immediately) {
        tweenRect->node->SetWidth(0);
        minimapCanvas->SetActive(false);
        stageMapBtnObj->SetActive(true);
        Overlays::Closed(*this);
    } else if (!tweenRect->IsWork()) {
        scrollView->StopMovement();
        tweenRect->Play(true, [this] { Close(true); });
    }
}

void WorldMinimap::OnClickItem(int index) {
    Close(false);
    node->GetInParents<WorldmapScroll>()->GotoStage(index, false);
}

void WorldMinimap::Scroll(bool up) {
    // Calls in the same direction during a move extend its goal, counted from the page where it
    // began: from page 2, two quick steps up lead to page 4. A turn, or a call after the move has
    // ended, counts afresh from the page now shown.
    if (!moveScrolling.Active() || up != prevDirect) {
        currentPage = CheckPage();
        moveValue = 0;
    }
    moveValue += up ? 1 : -1;
    prevDirect = up;
    moveScrolling.Cancel();
    moveScrolling = Start(MovePage(-PageSize() * (currentPage + moveValue)));
}

int WorldMinimap::CheckPage() const {
    const float viewHeight = scrollView->Viewport()->Size().y;
    // A page counts as reached one row past the previous one. With a view of 1000 and rows of 100,
    // a y of -50 is page 0, -100 is already page 1, and -1000 is still page 1.
    const float page = (viewHeight - scrollView->ItemSize() - scrollView->Content()->Position().y) / viewHeight;
    return std::clamp(static_cast<int>(page), 0, WorldProgress::ChapterCount() * kPagesPerChapter);
}

Routine WorldMinimap::MovePage(float goal) {
    scrollView->StopMovement();
    const float start = scrollView->Content()->Position().y;
    co_await Animate(kPageSeconds,
                     [=, this](float progress) { scrollView->Content()->SetY(Lerp(start, goal, progress)); });
}
