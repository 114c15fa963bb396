// The play points in the state bar: how many there are and the time to the next, or the time left of unlimited play.
// It ticks once a second, for as long as there is something to count down.
//
// Attributes: redFuzzetSprite, redFuzzetUnlimitedSprite.
#pragma once

#include <cstdint>

#include "data/ItemID.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class QFFuzzetCounter : public Component {
public:
    // Binds it to a kind of play point, and shows that at once.
    void SetPlayPoint(int id);
    void ChangeCnt(int id);
    void StopTime() { timer.Cancel(); }

private:
    void Configure(Attributes& attributes) override;
    void Tick();
    void SetText(int realPoint, int64_t remainTimeMS);

    Child<Image> icon{this, "imgIcon"};
    Child<Label> txtCount{this, "txtCount"};
    Child<Label> txtTime{this, "txtTime"};
    Sprite redFuzzetSprite;
    Sprite redFuzzetUnlimitedSprite;

    int fuzzetID = ItemID::RedFuzzet;
    Subscription timer;
};
