// The button of an in-game item, with the number of uses that are left.
#pragma once

#include "engine/animation/Particles.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

struct IngameItemAvailable;

class TKInItemButton : public Component {
public:
    Child<Button> button{this, "."};

    void SetItemIcon(Sprite icon) { imgIcon->SetSprite(std::move(icon)); }
    void SetButton(int itemID);
    void SetButton(const IngameItemAvailable& slot);
    // As "count/max", unless `max` is 0.
    void SetItemCount(int count, int max = 0);
    void PlayUserEffect() { useEffect->Play(); }

private:
    Child<Image> imgIcon{this, "imgIcon"};
    Child<Node> imgInfinity{this, "imgInfinity"};
    Child<Label> txtDescript{this, "txtCount"};
    Child<Particles> useEffect{this, "useEffect"};
};
