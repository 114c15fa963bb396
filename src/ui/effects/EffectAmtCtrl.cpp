/*
 * Runs a play and a motion independently of each other. Play starts the particles or the animator
 * together with a routine that watches for their end and then calls Finish, which hides or
 * destroys the node as the flags say. A flight goes through BeginMotion, which replaces the
 * previous one and its token, and ends its own token on arrival. The handles kept for the watcher,
 * the flight and the path let a new start cancel the old one.
 */
#include "ui/effects/EffectAmtCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "foundation/SoundPlayer.h"

REGISTER_COMPONENT(EffectAmtCtrl);

namespace {

constexpr float kUnitsPerSpeed = 100;
// 0.001 canvas units: any closer, and the flight skips the direction, which cannot be normalised
// at a length of zero.
constexpr float kNoDistance = 1e-5f * kUnitsPerSpeed;
constexpr float kParticleCheckSeconds = 0.1f;
constexpr float kPulseLow = 0.35f;
constexpr float kPulseHigh = 1.2f;
constexpr float kSegmentsPerSecond = 5;
constexpr float kPathPauseSeconds = 1;

}  // namespace

void EffectAmtCtrl::Configure(Attributes& attributes) {
    attributes.Read("playOnEnable", playOnEnable);
    attributes.Read("deActive", deActive);
    attributes.Read("selfDestory", selfDestory);
}

void EffectAmtCtrl::OnLoad() {
    mySound = node->Get<SoundPlayer>();
    myAmt = node->Get<Animator>();
    // When the node has both, Play uses the particles, and the animator is left to DelayTrigger.
    myParticle = myAmt ? node->Get<Particles>() : node->GetInChildren<Particles>();
}

void EffectAmtCtrl::OnEnable() {
    // SetEffect enables the node under the ban and calls Play itself; without this test the effect
    // would play twice.
    if (!playOnEnable || selfDestroyBan) return;
    CheckWaiter();
    Play();
}

void EffectAmtCtrl::OnStart() {
    // An effect played before its first OnStart must stay visible.
    if (deActive && !played) SetActive(false);
}

void EffectAmtCtrl::OnDisable() {
    // The ban spares the node while SetEffect switches it off and on.
    if (selfDestory && !selfDestroyBan) SelfDestroy();
}

void EffectAmtCtrl::SetEffect() {
    // Read before the node is switched below, since afterwards it is active in any case.
    const bool wasShown = ActiveSelf();
    // The old watcher has to go first, or it could finish the new play.
    checkIfAlive.Cancel();
    if (myParticle) myParticle->Stop();

    selfDestroyBan = true;
    if (myAmt && !myParticle) SetActive(false);  // an animator starts over when it is enabled
    SetActive(true);
    selfDestroyBan = false;

    if (wasShown) CheckWaiter();
    Play();
}

void EffectAmtCtrl::SetEffect(Vec2 pos) {
    SetEffect();
    SetPos(pos);
}

// With neither particles nor an animator only the sound plays. Nothing then calls Finish, so the
// effect does not hide or destroy itself.
void EffectAmtCtrl::Play() {
    played = true;
    if (myParticle) {
        myParticle->Play();
        checkIfAlive = Start(CheckParticles());
    } else if (myAmt) {
        checkIfAlive = Start(CheckAnimation());
    }
    if (mySound) mySound->SoundCall();
}

Routine EffectAmtCtrl::CheckParticles() {
    // Waits before the first test, so the particles have had time to appear; the end is noticed up
    // to 0.1 seconds late.
    do {
        co_await Seconds(kParticleCheckSeconds);
    } while (myParticle->IsAlive());
    Finish();
}

Routine EffectAmtCtrl::CheckAnimation() {
    // Waits for the end of the frame before asking the animator about the new play. A looping
    // animation has no end, so its watcher leaves without calling Finish.
    do {
        co_await EndOfFrame();
        if (myAmt->IsLooping()) co_return;
    } while (myAmt->NormalizedTime() < 1);
    Finish();
}

// With both flags set, hiding comes first and OnDisable then destroys the node. DeActiveCall is
// called after the hiding here, but before it in SetDeActive.
void EffectAmtCtrl::Finish() {
    if (deActive) {
        SetActive(false);
        Call(DeActiveCall);
    } else if (selfDestory) {
        SelfDestroy();
    }
}

void EffectAmtCtrl::SetDeActive(bool callOn) {
    if (callOn) Call(DeActiveCall);
    if (myParticle) myParticle->Stop();
    SetActive(false);
}

void EffectAmtCtrl::SelfDelayDestroy(float delayTime) {
    if (delayTime == 0) return SelfDestroy();
    Timers::After(this, delayTime, [this] { SelfDestroy(); });
}

void EffectAmtCtrl::DelayTrigger(float delayTime, std::string name) {
    Timers::After(this, delayTime, [this, name = std::move(name)] {
        if (myAmt) myAmt->SetTrigger(name);
    });
}

// Spins add up: after calls with 90 and 30 the node turns at 120. No handle is kept, so a spin
// cannot be stopped singly.
void EffectAmtCtrl::RotationZ(float speed) {
    Start(Spin(speed));
}

Routine EffectAmtCtrl::Spin(float speed) {
    while (true) {
        node->SetRotation(node->Rotation() + speed * Time::Delta());
        co_await NextFrame();
    }
}

void EffectAmtCtrl::CheckWaiter() {
    // Emptied before EndWait, because the token's callback may start a new motion and store its
    // token here. A second call finds nothing to end.
    if (const auto token = std::exchange(waiter, nullptr)) token->EndWait();
}

// The node is placed first, since FlyAtSpeed takes its direction from the node's position. The old
// flight stops before its token ends, and the new token is stored only after that, or CheckWaiter
// would end it at once.
void EffectAmtCtrl::BeginMotion(Vec2 start, CoroutineWaiter::Ptr token, Routine motion) {
    SetPos(start);
    coroutineMER.Cancel();
    CheckWaiter();
    waiter = std::move(token);
    coroutineMER = Start(std::move(motion));
}

void EffectAmtCtrl::MoveEffectFixSpeed(Vec2 start, Vec2 target, float speed, CoroutineWaiter::Ptr token,
                                       float destroyTime) {
    BeginMotion(start, std::move(token), FlyAtSpeed(target, speed * kUnitsPerSpeed, destroyTime));
}

Routine EffectAmtCtrl::FlyAtSpeed(Vec2 target, float speed, float destroyTime) {
    const auto distance = [&] { return glm::distance(node->WorldPosition(), target); };
    if (distance() > kNoDistance) {
        const Vec2 velocity = glm::normalize(target - node->WorldPosition()) * speed;
        // Flies until a step takes it farther away, which means that it has passed the target.
        // From 10 units away in steps of 3 the distances are 10, 7, 4, 1 and 2; the 2 ends the
        // loop, and SetPos below puts it exactly on the target.
        for (float before = distance(); distance() <= before;) {
            before = distance();
            SetPos(node->WorldPosition() + velocity * Time::Delta());
            co_await EndOfFrame();
        }
    }
    SetPos(target);
    // The token ends while the effect is still shown, ahead of any hiding or destroying.
    CheckWaiter();

    if (destroyTime == 0) {
        SetDeActive(true);
    } else if (destroyTime > 0) {
        co_await Seconds(destroyTime);
        SelfDestroy();
    }
}

void EffectAmtCtrl::MoveEffectFixTime(Vec2 start, Vec2 target, float time, CoroutineWaiter::Ptr token) {
    BeginMotion(start, std::move(token), FlyInTime(target - start, time));
}

// The way is the whole vector from start to target, covered in equal shares of the time. With a
// time of 0 the loop is skipped, and the effect hides where it started.
Routine EffectAmtCtrl::FlyInTime(Vec2 way, float time) {
    for (float remaining = time; remaining > 0;) {
        SetPos(node->WorldPosition() + way / time * Time::Delta());
        co_await EndOfFrame();
        remaining -= Time::Delta();
        // Is 1 at both ends and 0 halfway, so the scale swells from 0.35 to 1.2 and shrinks back.
        // With 1.5 of 2 seconds remaining it is 0.5, which gives a scale of 0.775.
        const float fromMiddle = std::abs(1 - 2 * remaining / time);
        SetScale(Lerp(kPulseHigh, kPulseLow, fromMiddle));
    }
    CheckWaiter();
    SetDeActive(true);
}

void EffectAmtCtrl::MoveBezierCurveFixSpeed(Vec2 start, Vec2 target, float speed, CoroutineWaiter::Ptr token,
                                            float rate, bool destroy) {
    BeginMotion(start, std::move(token), FlyAlongCurve(start, target, speed * kUnitsPerSpeed, rate, destroy));
}

Routine EffectAmtCtrl::FlyAlongCurve(Vec2 start, Vec2 target, float speed, float rate, bool destroy) {
    if (myParticle) myParticle->Play();
    const Vec2 back = start - target;
    // The middle of the way, moved sideways by rate times the distance; a negative rate bends to
    // the other side. From (0, 0) to (10, 0) with a rate of 0.5 the control point is (5, 5), and
    // the curve rises to 2.5 halfway.
    const Vec2 control = (start + target) / 2.f + rate * Vec2(back.y, -back.x);
    // Measured along the straight line, so a stronger bend is flown faster than the given speed.
    const float duration = glm::length(back) / speed;

    co_await EndOfFrame();
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        SetPos(BezierCurve(elapsed / duration, start, control, target));
        co_await EndOfFrame();
    }
    SetPos(target);
    if (myParticle) myParticle->Stop();
    CheckWaiter();
    if (destroy) SelfDestroy();
}

void EffectAmtCtrl::MovePath(std::vector<Vec2> path) {
    // An empty path therefore just stops the current run.
    coroutineMovePath.Cancel();
    if (!path.empty()) coroutineMovePath = Start(FollowPath(std::move(path)));
}

Routine EffectAmtCtrl::FollowPath(std::vector<Vec2> path) {
    while (true) {
        SetPos(path.front());
        for (size_t next = 1; next < path.size(); ++next) {
            for (float progress = 0; progress < 1;) {
                // A segment takes a fifth of a second whatever its length. Four points make three
                // segments: 0.6 seconds of running, a pause of one second, then a jump back to the
                // first point.
                progress += kSegmentsPerSecond * Time::Delta();
                SetPos(Lerp(path[next - 1], path[next], progress));
                co_await NextFrame();
            }
        }
        co_await Seconds(kPathPauseSeconds);
    }
}

// Blends the two sides p0-p1 and p1-p2 at t, and then the two results. It starts at p0 and ends at
// p2, while p1 only pulls the curve.
Vec2 EffectAmtCtrl::BezierCurve(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

// The same step once more, over two three-point curves, for a curve from p0 to p3. Here t comes
// last, not first as in BezierCurve.
Vec2 EffectAmtCtrl::GetPointOnBezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return BezierCurve(t, BezierCurve(t, p0, p1, p2), BezierCurve(t, p1, p2, p3));
}
