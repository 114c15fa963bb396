// Plays the effects that the rules ask for, on the canvas above the board and the bars.
#pragma once

#include <vector>

#include "board/rules/BoardDisplay.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectAmtCtrl.h"

class Board;

// The rules reach the view through BoardDisplay; the rest of the public part serves the view's own
// code, which can also end effects early.
class BoardEffects : public Component, public BoardDisplay {
public:
    EffectAmtCtrl* Play(std::string_view effect, Vec2 canvasPoint);
    // Ends the flights, as if they had arrived.
    void EffectDestroy();
    // Ends everything, and nothing arrives.
    void Clear();

    Subscription AnimateKnit(Cells draws, Color color, CoroutineWaiter::Ptr waiter, int autoLineCount) override;
    void AnimateKnit(Cells coors) override;
    void Refuse() override;
    void PlayAt(std::string_view effect, Coordinate cell) override;
    void PlayOverBoard(std::string_view effect) override;
    void ShowCombo(int comboCount) override;
    Vec2 CellToCanvas(Coordinate cell) const override;
    Vec2 ComboTextPosition() const override { return txtCombo->node->WorldPosition(); }
    // The returned waiter stands for the flight, so a caller can hold back other work, such as
    // knitting, until it is over.
    CoroutineWaiter::Ptr FlyTrail(Vec2 from, Coordinate to, Action onArrival) override;
    void FlyQuestion(Vec2 from, Coordinate to, Action onArrival) override;
    void FlyAttack(Vec2 from, Vec2 to) override;

private:
    // What sets one kind of flight apart: the template to instantiate, and the speed and bend
    // handed to the mover.
    struct Flight {
        const char* effect;
        float speed;
        float curve;
    };

    void OnLoad() override;
    CoroutineWaiter::Ptr Fly(const Flight& flight, Vec2 from, Vec2 to, Action onArrival);
    void ComboEffect(int comboCount);

    // Parent of the effects that Play creates, so destroying its children removes them together.
    Child<Node> rootEffects{this, "rootEffects"};
    Child<Animator> amtBubble{this, "amtBubble"};
    Child<Label> txtCombo{this, "txtCombo"};
    Child<Animator> comboGraphic{this, "comboGraphic"};

    Board* board = nullptr;
    // Flights only, not effects that stay in place. An entry turns null when its effect is
    // destroyed, and Fly sweeps such entries out.
    std::vector<Ref<EffectAmtCtrl>> effectDestroy;
};
