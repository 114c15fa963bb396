// Knits completed cells one after another: each gets the two legs of its stitch, and then the model's knitted look.
#pragma once

#include <vector>

#include "board/model/LineNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Graphic.h"
#include "ui/effects/CoroutineWaiter.h"

class Board;

class KnitAnimation : public Graphic {
public:
    Subscription AnimateKnit(Cells draws, Color yarn, CoroutineWaiter::Ptr waiter, int autoLineCount);
    // Goes over cells that are knitted already, or lie off the picture, and changes none.
    void AnimateKnit(Cells coors);
    void Stop();

    void Paint(Painter& painter) override;

private:
    using Frames = std::vector<Sprite>;

    struct Leg {
        Coordinate cell;
        Color color;
        const Frames* frames;
        bool finishesCell;
        float age = 0;
    };

    void OnLoad() override;
    void OnUpdate() override;

    Routine KnitPath(Cells draws, Color yarn, CoroutineWaiter::Ptr waiter, int autoLineCount);
    Routine KnitArea(Cells coors);
    void AnimatePart(Coordinate cell, Color yarn, const Frames& frames, bool left);

    Board* board = nullptr;
    Frames knitSprits, knitSprits2;   // the first and second leg of a stitch knitted leftward
    Frames knitSprits4, knitSprits3;  // and rightward
    std::vector<Leg> legs;
    std::vector<Subscription> pathRoutines;
};
