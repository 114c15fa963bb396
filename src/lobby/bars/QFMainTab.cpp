/*
 * Turns taps, swipes and direct moves into one fractional page position and lays everything out
 * from it. SetPosition places the cursor and the strip, then SetTabUpState sizes the symbols and
 * tells the state bar and the lobby how much of each page shows. cursorIndex changes as soon as a
 * move begins, while position follows through SmoothMove or a drag. Move and CursorMove cancel the
 * running routine first, as it would go on pulling the strip to its old goal.
 */
#include "lobby/bars/QFMainTab.h"

#include "engine/time/Time.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/SoundMgr.h"
#include "lobby/Panel_Lobby.h"
#include "lobby/bars/CanvasGroupEffect.h"
#include "lobby/bars/QFStateBar.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(QFMainTab);

namespace {

constexpr int kLastPage = LobbyPage::Count - 1;
constexpr float kMoveSeconds = 0.5f;
constexpr int kMoveEasePower = 5;
constexpr float kLeastVisibleRate = 0.001f;
constexpr float kHueRange = 288;     // degrees from the first page to the last
constexpr float kSidewaysRatio = 2;  // a swipe goes this much further across than up or down
constexpr float kFlickSeconds = 0.1f;
constexpr float kLeastSwipe = 0.007f;  // of the way from the first page to the last

}  // namespace

void QFMainTab::Configure(Attributes& attributes) {
    attributes.Read("symbolSize", symbolSize);
    attributes.Read("symbolLift", symbolLift);
}

void QFMainTab::OnLoad() {
    UIMgr::MainTab = this;
    UIMgr::Instance->onAddContentShown.Add(this, [this](bool shown) { SetActive(!shown); });

    for (int index = 0; index < symbols.size(); ++index) {
        symbols[index]->GetInParents<Button>()->onClick.Add(this, [this, index] { CursorMove(index); });
    }
    lobbyEventTrigger->onBeginDrag.Add(this, &QFMainTab::BeginSwipe);
    lobbyEventTrigger->onDrag.Add(this, &QFMainTab::Swipe);
    lobbyEventTrigger->onEndDrag.Add(this, &QFMainTab::EndSwipe);
    for (ScrollView* view : pageStrip->GetAllInChildren<ScrollView>()) {
        view->onBeginDrag.Add(this, [] { dragBeginEvent.Raise(); });
    }
}

void QFMainTab::OnStart() {
    // The layout reaches UIMgr::StateBar, which that bar sets in its own OnLoad, so it is left
    // until OnStart.
    SetPosition(position);
}

void QFMainTab::OnDisable() {
    lobbyEventTrigger->SetEnabled(false);
    // A swipe cut short settles on cursorIndex, which dragging leaves unchanged. With the flag
    // cleared, a late EndSwipe turns no page.
    if (std::exchange(swiping, false)) smoothMove = Routine::Run(this, SmoothMove(cursorIndex));
}

void QFMainTab::Move(int index) {
    smoothMove.Cancel();
    cursorIndex = index;
    Replace();
    SetPosition(static_cast<float>(index));
}

void QFMainTab::CursorMove(int index) {
    cursorIndex = index;
    Replace();
    SoundMgr::Play("tabMove");
    smoothMove.Cancel();
    smoothMove = Routine::Run(this, SmoothMove(index));
}

Routine QFMainTab::SmoothMove(int index) {
    // The first step is taken at once, and already counts the frame's time.
    const float from = position;
    const auto goal = static_cast<float>(index);
    for (float elapsed = Time::Delta(); elapsed < kMoveSeconds; elapsed += Time::Delta()) {
        // Fast at first, slow at the end: at half the time, 1 - 0.5^5 puts the strip about 97% of
        // the way.
        const float eased = 1 - std::pow(1 - elapsed / kMoveSeconds, static_cast<float>(kMoveEasePower));
        SetPosition(Lerp(from, goal, eased));
        co_await NextFrame();
    }
    // Lands on the exact page number, since QFStateBar::SetState lets the map's group take input
    // only at a rate of exactly 1.
    SetPosition(goal);
}

void QFMainTab::SetNew(int index, bool isNew) {
    if (index >= 0 && index < imgNews.size()) imgNews[index]->SetActive(isNew);
}

void QFMainTab::Show(bool show) {
    fade.Cancel();
    fade = CanvasGroupEffect::Show(node, show);
}

void QFMainTab::Replace() const {
    UIMgr::StateBar->Replace(cursorIndex);
}

void QFMainTab::SetPosition(float pages) {
    position = std::clamp<float>(pages, 0, kLastPage);
    const float fromMiddle = position - static_cast<float>(LobbyPage::WorldMap);
    cursor->SetX(fromMiddle * node->Size().x / static_cast<float>(LobbyPage::Count));
    pageStrip->SetX(-fromMiddle * PageWidth());
    SetTabUpState();
}

void QFMainTab::SetTabUpState() {
    auto* lobby = node->GetInParents<Panel_Lobby>();
    for (int index = 0; index < symbols.size(); ++index) {
        // At position 2.25, symbol 2 gets 0.75, symbol 3 gets 0.25 and the others get 0.
        const float rate = std::max(0.f, 1 - std::abs(static_cast<float>(index) - position));
        symbols[index]->SetScale(Lerp(1.f, symbolSize, rate));
        symbols[index]->SetY(symbolLift * rate);
        captions[index]->alpha = rate;
        UIMgr::StateBar->SetState(index, rate);
        rate > kLeastVisibleRate ? lobby->OnVisibleTab(index) : lobby->OnNotVisibleTab(index);
    }
    SetBackgroundHSV((position / kLastPage - 0.5f) * kHueRange);
}

void QFMainTab::SetBackgroundHSV(float degrees) {
    rimgBackGround->material = Material::HueShift(degrees);
}

void QFMainTab::BeginSwipe(const PointerEvent& event) {
    dragBeginEvent.Raise();
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    // 30 across and 10 up is a swipe, as 30 exceeds 20; 30 across and 15 up is not.
    swiping = node->IsInteractable() && travel.x > kSidewaysRatio * travel.y;
    dragBeginTime = Time::Now();
}

void QFMainTab::Swipe(const PointerEvent& event) {
    if (!swiping) return;
    smoothMove.Cancel();
    SetPosition(position - event.delta.x / PageWidth());
}

void QFMainTab::EndSwipe(const PointerEvent& event) {
    if (!std::exchange(swiping, false)) return;
    const float distance = event.position.x - event.pressPosition.x;
    const bool isFlick = Time::Now() - dragBeginTime < kFlickSeconds;
    // With five pages the least swipe is 0.007 * 4, or 2.8% of a page's width. The step counts
    // from cursorIndex, so one swipe turns one page at most, and past either end the clamp brings
    // the strip back.
    const bool turns = isFlick || std::abs(distance) > kLeastSwipe * kLastPage * PageWidth();
    const int step = distance < 0 ? 1 : -1;
    CursorMove(turns ? std::clamp(cursorIndex + step, 0, kLastPage) : cursorIndex);
}
