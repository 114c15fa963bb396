// The title's progress bar, for the download and for the way into the lobby.
#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

class TitleGauge : public Component {
public:
    void Show(float rate, std::string text);
    void ClearText() { percent->SetText(""); }

private:
    Child<Node> gaugeBarGround{this, "gaugeBarGround"};
    Child<Node> gaugeBar{this, "gaugeBar"};
    Child<Label> percent{this, "percent"};
};
