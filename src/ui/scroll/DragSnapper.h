// Beside a ScrollView, eases it to a page after each drag: the next one when the drag was long or quick.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/widgets/ScrollView.h"

class DragSnapper : public Component {
public:
    enum class SnapDirection { Horizontal, Vertical };

    int itemCount = 0;  // 0 switches the snapping off

    int Index() const { return index; }
    void SetVeiwPos(float pos);
    Routine SetIndex(int page);

protected:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;

private:
    int Axis() const { return static_cast<int>(direction); }
    void BeginDrag();
    void EndDrag();

    Child<ScrollView> scrollRect{this, "."};
    SnapDirection direction = SnapDirection::Horizontal;
    float dragNormal = 0.1f;
    Curve curve;
    float speed = 1;
    int index = 0;
    float startNormal = 0;
    double startTime = 0;
};
