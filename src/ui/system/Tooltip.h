// An explanation beside the pointer, which the next press or the back key takes away.
#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "ui/SystemPopup.h"

class Tooltip : public Component {
public:
    void SetTooltipText(const std::string& text, float maxX);
    void SetToolTip(Vec2 point, SystemPopup::ToolTipAnchor anchor);

private:
    Routine CloseOnPress();

    Child<Label> descript{this, "descript"};
};
