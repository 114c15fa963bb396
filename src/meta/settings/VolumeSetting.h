// A slider in decibels for the music or the effects, beside an icon that shows whether they are on.
#pragma once

#include "engine/widgets/Slider.h"

class VolumeSetting : public Component {
public:
    // The slider changes `stored`, which must outlive it. Its left end is stored as off.
    void Edit(float& stored);

private:
    void ShowIcon();

    Child<Slider> slider{this, "slider"};
    Child<Node> soundOn{this, "soundOn"};
    Child<Node> soundOff{this, "soundOff"};
};
