// The effects that the rules ask for. Everything that lasts is drawn from the model instead.
#pragma once

#include <string_view>

#include "board/model/LineNode.h"
#include "engine/core/Subscription.h"
#include "ui/effects/CoroutineWaiter.h"

class BoardDisplay {
public:
    // Knits cell after cell, once the waiter (which may be null) has ended.
    virtual Subscription AnimateKnit(Cells draws, Color color, CoroutineWaiter::Ptr waiter, int autoLineCount) = 0;
    virtual void AnimateKnit(Cells coors) = 0;

    virtual void Refuse() = 0;
    virtual void PlayAt(std::string_view effect, Coordinate cell) = 0;
    virtual void PlayOverBoard(std::string_view effect) = 0;
    virtual void ShowCombo(int comboCount) = 0;

    // Flights start at a point of the canvas. The token ends on arrival, or when the flight is cut short.
    virtual Vec2 CellToCanvas(Coordinate cell) const = 0;
    virtual Vec2 ComboTextPosition() const = 0;
    virtual CoroutineWaiter::Ptr FlyTrail(Vec2 from, Coordinate to, Action onArrival) = 0;
    virtual void FlyQuestion(Vec2 from, Coordinate to, Action onArrival) = 0;
    virtual void FlyAttack(Vec2 from, Vec2 to) = 0;

protected:
    ~BoardDisplay() = default;
};
