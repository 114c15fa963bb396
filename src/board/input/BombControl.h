// Aims a collected bomb with the pointer, and runs its explosion and those that it sets off.
#pragma once

#include "board/view/BombAreaEffect.h"
#include "board/view/BombLineRenderer.h"

class Board;

class BombControl : public Component {
public:
    // Whether the next press aims a bomb.
    bool IsBombReady() const;
    bool IsAiming() const { return bombUseable; }
    bool IsExploding() const { return explosion.Active(); }

    void BeginAim(Coordinate cell);
    void Aim(Coordinate cell);
    Coordinate AimedCell() const { return bombAreaEffect->coor; }
    void Release();
    // Gives up the aim; the bomb stays ready.
    void BombInit();
    void Stop();

private:
    void OnLoad() override;
    void OnLateUpdate() override;

    void PlaceArea(Coordinate center, BombRecipe recipe);
    Routine BombEffectStart(Coordinate centerCoor, BombBlock* bomb, BombBlock* combine);
    Routine BombEffect(Coordinate centerCoor, BombBlock* bomb, BombBlock* combine);
    Routine PlayBlast(BombRecipe recipe);
    Routine LiftBlind();

    Child<BombAreaEffect> bombAreaEffect{this, "bombAreaEffect"};
    Child<BombLineRenderer> bombLine{this, "bombLine"};
    Child<Node> bombBlind{this, "bombBlind"};
    Child<Node> objBombAmiAni{this, "objBombAmiAni"};

    Board* board = nullptr;
    bool bombUseable = false;
    Subscription explosion;
};
