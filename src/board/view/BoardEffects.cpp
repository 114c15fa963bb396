/*
 * Turns requests from the rules into effects, sounds and vibration. Effects are instantiated under
 * rootEffects by Play; Fly adds movement and an arrival callback, and lists the mover in
 * effectDestroy so that flights can be ended early. Knitting is passed on to the board's
 * KnitAnimation, and the board converts cells to canvas points.
 */
#include "board/view/BoardEffects.h"

#include <array>

#include "board/Board.h"
#include "board/view/KnitAnimation.h"
#include "engine/scene/Templates.h"
#include "foundation/SoundMgr.h"
#include "foundation/VibrationHandle.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(BoardEffects);

namespace {

constexpr int kRefusalVibrationMs = 80;
constexpr float kTrailLingerSeconds = 1;

// Effects on a cell are made for one of this size on the canvas, and shrink with smaller ones, within reason.
constexpr float kNaturalCellSize = 56;
constexpr float kSmallestEffectScale = 0.5f;

struct Cheer {
    const char* animation;
    const char* sound;
};

constexpr std::array<Cheer, 5> kCheers{{
    {"1_good", "comboGood"},
    {"2_cool", "comboCool"},
    {"3_great", "comboGreat"},
    {"4_perfect", "comboPerfect"},
    {"5_excellent", "comboExcellent"},
}};

}  // namespace

void BoardEffects::OnLoad() {
    board = node->GetInParents<Board>();
}

// The instance belongs to the scene under rootEffects, where Clear destroys it, so code that holds
// on to the result keeps a Ref, as Fly does.
EffectAmtCtrl* BoardEffects::Play(std::string_view effect, Vec2 canvasPoint) {
    auto* instance = Templates::Instantiate<EffectAmtCtrl>(effect, rootEffects);
    instance->SetEffect(canvasPoint);
    return instance;
}

void BoardEffects::EffectDestroy() {
    // The list is emptied before the loop, so an arrival that starts a new flight adds to a fresh
    // list and not to the one being walked. The Ref is tested again because the arrival may have
    // destroyed the effect.
    for (const Ref<EffectAmtCtrl>& effect : std::exchange(effectDestroy, {})) {
        if (effect) effect->CheckWaiter();
        if (effect) effect->SelfDestroy();
    }
}

void BoardEffects::Clear() {
    // The flights are forgotten without CheckWaiter, so none is reported as arrived.
    effectDestroy.clear();
    rootEffects->DestroyChildren();
    amtBubble->SetActive(false);
    comboGraphic->SetActive(false);
}

Subscription BoardEffects::AnimateKnit(Cells draws, Color color, CoroutineWaiter::Ptr waiter, int autoLineCount) {
    return board->knitting->AnimateKnit(std::move(draws), color, std::move(waiter), autoLineCount);
}

void BoardEffects::AnimateKnit(Cells coors) {
    board->knitting->AnimateKnit(std::move(coors));
}

void BoardEffects::Refuse() {
    SystemUI::ThrottleMs500([] {
        VibrationHandle::Vibrate(kRefusalVibrationMs);
        SoundMgr::Play("mistake");
    });
}

Vec2 BoardEffects::CellToCanvas(Coordinate cell) const {
    return board->CellToCanvas(cell);
}

void BoardEffects::PlayAt(std::string_view effect, Coordinate cell) {
    const Vec2 point = CellToCanvas(cell);
    // A cell that is scrolled or zoomed out of the picture's area gets no effect, which would
    // otherwise show over the bars.
    if (!board->gameImage->WorldRect().Contains(point)) return;
    const float cellSize = BoardModel::pixelSizeWorld / board->camera->WorldPerCanvasUnit();
    // A cell of 42 canvas units gives scale 0.75 and one of 14 is held at 0.5; there is no upper
    // bound.
    Play(effect, point)->SetScale(std::max(cellSize / kNaturalCellSize, kSmallestEffectScale));
}

void BoardEffects::PlayOverBoard(std::string_view effect) {
    Play(effect, board->gameImage->WorldPosition());
}

void BoardEffects::ShowCombo(int comboCount) {
    txtCombo->SetText(fmt::format("{}c", comboCount));
    amtBubble->SetActive(true);
    amtBubble->SetTrigger("combo");
    if (comboCount % SuccessRules::kComboStep == 0) ComboEffect(comboCount);
}

void BoardEffects::ComboEffect(int comboCount) {
    // The first multiple of kComboStep takes entry 0, the second entry 1; from the fifth on, the
    // last entry repeats.
    const Cheer& cheer = kCheers[std::min<size_t>(comboCount / SuccessRules::kComboStep, kCheers.size()) - 1];
    comboGraphic->SetActive(true);
    comboGraphic->Play(cheer.animation);
    SoundMgr::Play(cheer.sound);
}

CoroutineWaiter::Ptr BoardEffects::Fly(const Flight& flight, Vec2 from, Vec2 to, Action onArrival) {
    const Ref<EffectAmtCtrl> mover = Play(flight.effect, from);
    // Drops flights whose effect is gone, so the list does not grow with each flight.
    std::erase(effectDestroy, nullptr);
    effectDestroy.push_back(mover);

    auto token = CoroutineWaiter::GetWaiter(WhileAlive(mover, [mover, onArrival = std::move(onArrival)] {
        mover->SelfDelayDestroy(kTrailLingerSeconds);
        // The head vanishes on arrival, while the rest lingers until the delayed destruction.
        if (Node* head = mover->node->Find("head")) head->SetActive(false);
        Call(onArrival);
    }));
    // The mover and the caller share this token, so the caller can wait for the same arrival.
    mover->MoveBezierCurveFixSpeed(from, to, flight.speed, token, flight.curve, false);
    return token;
}

CoroutineWaiter::Ptr BoardEffects::FlyTrail(Vec2 from, Coordinate to, Action onArrival) {
    // PlayAt may skip the explosion for a cell out of view, but onArrival is called either way.
    return Fly({"effect/autoLineTrail", 10, 0.5f}, from, CellToCanvas(to),
               [this, to, onArrival = std::move(onArrival)] {
                   PlayAt("effect/autoLineExplosion", to);
                   Call(onArrival);
               });
}

void BoardEffects::FlyQuestion(Vec2 from, Coordinate to, Action onArrival) {
    Fly({"effect/question_trail", 12, -0.5f}, from, CellToCanvas(to), std::move(onArrival));
}

void BoardEffects::FlyAttack(Vec2 from, Vec2 to) {
    Fly({"effect/attackMover", 8, -0.5f}, from, to, [this, to] { Play("effect/attackExplosion", to); });
}
