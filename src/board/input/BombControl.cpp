/*
 * Carries a bomb from the aim to the end of its chain of explosions. BeginAim, Aim and Release
 * follow the pointer, and BombInit drops the aim instead. Release starts a routine that halts
 * play, throws the bomb, bursts it and then the chained ones in turn, and resumes play unless the
 * board is clear. While that routine is active IsBombReady is false, so no second bomb can be
 * aimed.
 */
#include "board/input/BombControl.h"

#include "board/Board.h"
#include "engine/time/Time.h"
#include "foundation/SoundMgr.h"

REGISTER_COMPONENT(BombControl);

namespace {

// In seconds.
constexpr float kThrowTime = 0.2f;
constexpr float kBlindTime = 1.f / 3;
constexpr float kBlindStep = 0.035f;
constexpr float kFuseTime = 0.25f;
constexpr float kWaveTime = 0.1f;
constexpr float kAfterWavesTime = 0.2f;
constexpr float kRingTime = 0.07f;
constexpr float kSettleTime = 0.25f;

}  // namespace

void BombControl::OnLoad() {
    board = node->GetInParents<Board>();
}

// Shows the hint only while a bomb waits and some line is still to be completed.
void BombControl::OnLateUpdate() {
    objBombAmiAni->SetActive(IsBombReady() && !board->model.remainNodes.empty());
}

bool BombControl::IsBombReady() const {
    return !bombUseable && !IsExploding() && (board->bombs.currentBomb || !board->bombs.bombQueue.empty());
}

void BombControl::BeginAim(Coordinate cell) {
    // Must come before Aim, which dereferences the current bomb.
    board->bombs.SetCurrentBomb();
    bombUseable = true;
    bombAreaEffect->SetActive(true);
    bombAreaEffect->cursor->SetActive(true);
    bombLine->SetActive(true);
    Aim(cell);
}

void BombControl::Aim(Coordinate cell) {
    const BombBlock& bomb = *board->bombs.currentBomb;
    // The area is drawn with the recipe of both bombs when the cell allows a combination, so the
    // player sees the blast that Release would cause.
    PlaceArea(cell, bomb.RecipeWith(board->bombs.BombCombineCheck(cell)));
    bombLine->SetLinePostion(board->model.CoordinateToPosition(bomb.Coor), board->model.CoordinateToPosition(cell));
}

void BombControl::PlaceArea(Coordinate center, BombRecipe recipe) {
    bombAreaEffect->coor = center;
    bombAreaEffect->node->SetWorldPosition(board->model.CoordinateToPosition(center));
    bombAreaEffect->SetArea(GetBombArea(recipe));
}

void BombControl::Release() {
    bombUseable = false;
    bombAreaEffect->cursor->SetActive(false);
    SoundMgr::Play("bombPlacement");
    BombRules& bombs = board->bombs;
    // The aimed cell outlives the aim, as it is read from the area effect and not from
    // bombUseable.
    explosion = Start(BombEffectStart(AimedCell(), bombs.currentBomb, bombs.BombCombineCheck(AimedCell())));
    if (!bombs.bombQueue.empty()) SoundMgr::Play("bombReady");
}

void BombControl::BombInit() {
    // Does nothing unless an aim is on, so callers may repeat it freely, as a two-finger gesture
    // does while it lasts.
    if (!std::exchange(bombUseable, false)) return;
    board->bombs.ReleaseCandidate();
    bombAreaEffect->SetActive(false);
    bombLine->SetActive(false);
}

// Unlike BombInit, this also cancels a running explosion, and clears the blind that it may have
// left half dark.
void BombControl::Stop() {
    explosion.Cancel();
    bombUseable = false;
    bombAreaEffect->SetActive(false);
    bombLine->SetActive(false);
    bombBlind->alpha = 0;
}

Routine BombControl::BombEffectStart(Coordinate centerCoor, BombBlock* bomb, BombBlock* combine) {
    Call(board->tutorial.OnBombEffect, centerCoor);
    board->host->SetPlaying(false);
    board->EndDrawWork();

    auto& chain = board->bombs.chainBombQueue;
    // The chain is looked up with the combined recipe, before any bomb is spent.
    board->bombs.FindChainBomb(centerCoor, GetBombArea(bomb->RecipeWith(combine)));

    const Vec2 from = board->model.CoordinateToPosition(bomb->Coor);
    const Vec2 to = board->model.CoordinateToPosition(centerCoor);
    // The line's tail runs to the target while its head stays there, so it shortens to nothing.
    co_await Animate(kThrowTime, [&](float t) { bombLine->SetLinePostion(Lerp(from, to, t), to); });
    bombLine->SetActive(false);

    co_await BombEffect(centerCoor, bomb, combine);
    // Chained bombs burst at their own cells and never combine. Each leaves the queue only after
    // its effect has ended.
    for (; !chain.empty(); chain.pop_front()) co_await BombEffect(chain.front()->Coor, chain.front(), nullptr);
    if (!board->host->IsClear()) board->host->SetPlaying(true);
}

Routine BombControl::BombEffect(Coordinate centerCoor, BombBlock* bomb, BombBlock* combine) {
    // Worked out first, because both bombs are spent before the recipe is used.
    const BombRecipe recipe = bomb->RecipeWith(combine);
    bomb->bursting = true;
    if (combine) {
        combine->bursting = true;
        co_await Animate(kBlindTime, [this](float t) { bombBlind->alpha = t; });
    }
    co_await Seconds(kFuseTime);
    board->bombs.Spend(*bomb);
    if (combine) board->bombs.Spend(*combine);

    // Needed again for chained bombs, whose centre is not the aimed cell.
    PlaceArea(centerCoor, recipe);
    co_await PlayBlast(recipe);
    if (combine) {
        co_await LiftBlind();
    } else {
        co_await Seconds(kSettleTime);
    }
    bombAreaEffect->Clear();
    // The blast reaches the rules last, once its effect has been cleared from view.
    board->bombs.BombAction(centerCoor, GetBombArea(recipe));
}

Routine BombControl::PlayBlast(BombRecipe recipe) {
    bombAreaEffect->SetBombType(recipe.IsCombined() ? BombType::Combine : recipe.firstBombType);
    bombAreaEffect->PlayBombPs();
    // A recipe without waves skips the sound and the pause. Three waves take 3 * 0.1 + 0.2 = 0.5
    // seconds.
    if (const int waves = bombAreaEffect->SetBombRecipe(recipe); waves > 0) {
        SoundMgr::Play("synergy");
        for (int wave = 0; wave < waves; ++wave) {
            bombAreaEffect->AreaLineEffect(wave);
            co_await Seconds(kWaveTime);
        }
        co_await Seconds(kAfterWavesTime);
    }

    // The rings are run through twice, first to animate the area and then to burst it with sound.
    // Four rings take 2 * 4 * 0.07 = 0.56 seconds.
    const int rings = bombAreaEffect->RingCount();
    for (int ring = 0; ring < rings; ++ring) {
        bombAreaEffect->AreaPartitionAnimation(ring);
        co_await Seconds(kRingTime);
    }
    for (int ring = 0; ring < rings; ++ring) {
        bombAreaEffect->AreaPartitionEffect(ring);
        SoundMgr::Play("bombExplosion");
        co_await Seconds(kRingTime);
    }
}

Routine BombControl::LiftBlind() {
    while (bombBlind->alpha > 0) {
        // MoveTowards stops at exactly 0, which ends the loop.
        bombBlind->alpha = MoveTowards(bombBlind->alpha, 0, Time::Delta() / kBlindTime);
        co_await Seconds(kBlindStep);
    }
}
