// A reusable effect: particles or an animation with a sound, which can be restarted, can fly about, and hides or
// destroys itself when it has finished. It drives the Animator of its own node, or else the first Particles at or below
// it. Positions are world positions; a speed of 1 is 100 canvas units a second.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/effects/CoroutineWaiter.h"

class Animator;
class Particles;
class SoundPlayer;

class EffectAmtCtrl : public Component {
public:
    // Called when it hides itself at its end.
    Action DeActiveCall;

    // These three are attributes.
    bool playOnEnable = false;
    bool deActive = false;     // hides itself at its end, and until it is first played
    bool selfDestory = false;  // destroys itself at its end, and whenever it is hidden

    // Shows it and plays it from the start. A token that is still pending ends.
    void SetEffect();
    void SetEffect(Vec2 pos);
    void SetPos(Vec2 pos) { node->SetWorldPosition(pos); }
    void SetDeActive(bool callOn);

    void SelfDestroy() { node->Destroy(); }
    void SelfDelayDestroy(float delayTime);
    void DelayTrigger(float delayTime, std::string name);
    void RotationZ(float speed);

    // One of these three at a time: a new one ends the token of the old. Hiding or destroying the effect does not, so
    // call CheckWaiter first. On arrival a destroyTime of 0 hides it, and a negative one leaves it be.
    void MoveEffectFixSpeed(Vec2 start, Vec2 target, float speed, CoroutineWaiter::Ptr token, float destroyTime);
    void MoveEffectFixTime(Vec2 start, Vec2 target, float time, CoroutineWaiter::Ptr token);
    void MoveBezierCurveFixSpeed(Vec2 start, Vec2 target, float speed, CoroutineWaiter::Ptr token, float rate,
                                 bool destroy);
    void CheckWaiter();

    // Runs along the points again and again.
    void MovePath(std::vector<Vec2> path);

    static Vec2 BezierCurve(float t, Vec2 p0, Vec2 p1) { return (1 - t) * p0 + t * p1; }
    static Vec2 BezierCurve(float t, Vec2 p0, Vec2 p1, Vec2 p2);
    static Vec2 GetPointOnBezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Play();
    void Finish();
    Routine CheckParticles();
    Routine CheckAnimation();

    void BeginMotion(Vec2 start, CoroutineWaiter::Ptr token, Routine motion);
    Routine FlyAtSpeed(Vec2 target, float speed, float destroyTime);
    Routine FlyInTime(Vec2 way, float time);
    Routine FlyAlongCurve(Vec2 start, Vec2 target, float speed, float rate, bool destroy);
    Routine FollowPath(std::vector<Vec2> path);
    Routine Spin(float speed);

    Ref<SoundPlayer> mySound;
    Ref<Animator> myAmt;
    Ref<Particles> myParticle;
    Subscription checkIfAlive;
    Subscription coroutineMER;
    Subscription coroutineMovePath;
    CoroutineWaiter::Ptr waiter;
    bool selfDestroyBan = false;  // while a restart switches the node
    bool played = false;
};
