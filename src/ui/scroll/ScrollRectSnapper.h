// Beside a horizontal ScrollView, builds a strip of clones of the cell "item" and keeps one of them centred. The
// viewport becomes one cell wide, and the view's own node clips the strip, so that the neighbours show.
#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/widgets/ScrollView.h"
#include "ui/scroll/UI_Node_BackgroundItem.h"

class ScrollRectSnapper : public Component {
public:
    Event<int> onSnapped;  // with each newly centred cell

    void Init(int itemCount);
    void SnapToCenter(int index);  // jumps
    void Snap(int index);          // eases
    int ScrollNormalToIndex(float position, bool clamped) const;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnUpdate() override;

private:
    int Count() const { return static_cast<int>(contents.size()); }
    int NearestIndex() const { return ScrollNormalToIndex(scrollRect->NormalizedPosition().x, true); }
    Subscription StartSnap(int index, float speed);

    Child<ScrollView> scrollRect{this, "."};
    Child<UI_Node_BackgroundItem> item{this, "item"};
    Curve curve;
    float dragSnapSpeed = 1;
    float btnSnapSpeed = 1;
    std::vector<Ref<UI_Node_BackgroundItem>> contents;
    Subscription dragSnap;
    int centred = 0;
};
