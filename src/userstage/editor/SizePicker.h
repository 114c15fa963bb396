#pragma once
// A slider over the canvas sizes. The largest needs the artist package or an ad, which it offers.

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

class SizePicker : public Component {
public:
    Event<> onSizeChanged;
    Event<> onUnlocked;
    Event<> onGoToShop;  // just before the shop opens

    int Index() const { return static_cast<int>(slider->Value()); }
    int Size() const;
    void SetIndex(int index);
    // Applies the limit that the player has now.
    void UpdateContent();

private:
    static constexpr int basicMaxValue = 3;
    static constexpr int unlockMaxValue = 4;

    void OnLoad() override;
    void OfferUnlock();
    void ClaimUnlock();

    Child<Slider> slider{this, "sizeSlider"};
    Child<Label> txtSize{this, "txtSize"};
    Child<Label> sizeUnlockText{this, "sizeUnlockText"};
    Child<Button> unlockBtn{this, "unlockBtn"};
    Child<Node> lockMark{this, "lockMark"};

    int maxValue = basicMaxValue;
};
