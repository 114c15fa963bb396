#pragma once
// The editor's choice of tool, and of the brush for the pen and for the eraser.

#include "engine/scene/Child.h"
#include "engine/widgets/Toggle.h"
#include "ui/input/UIOutTouchChecker.h"

class ToolBar : public Component {
public:
    enum class Tool { Pen, Eraser, Paint, Dropper };

    Event<> onToolSelected;

    Tool ToolMode() const { return toolMode; }
    bool HasBrush() const { return toolMode == Tool::Pen || toolMode == Tool::Eraser; }
    int Brush() const { return toolMode == Tool::Eraser ? removeShapeIndex : drawShapeIndex; }

private:
    void OnLoad() override;

    // Choosing the pen or the eraser a second time opens its brushes.
    void OnSelectTool(int index);
    void OnSelectShape(int index);

    Children<Toggle> toolToggles{this, "toolToggle"};
    Children<Toggle> shapeToggles{this, "shapeToggle"};
    Child<UIOutTouchChecker> shapeSelecter{this, "shapeSelecter"};

    Tool toolMode = Tool::Pen;
    int drawShapeIndex = 0;
    int removeShapeIndex = 0;
};
