// A scroll view of pages: every drag, however short, turns exactly one page in its direction.
#pragma once

#include <functional>

#include "engine/widgets/ScrollView.h"

class SnapScrollRect : public ScrollView {
public:
    SnapScrollRect();

    bool activeSnap = true;
    Ref<Node> item;  // one page, for its size; at first the descendant of that name
    int currentIndex = 0;
    std::function<void(SnapScrollRect*)> onDragCallback;
    std::function<void(SnapScrollRect*)> onEndDragCallback;  // whenever a page is settled

    void SnapForceStop();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

private:
    float PageSize() const { return (item ? item.Get() : Viewport())->Size()[MainAxis()]; }
    Routine Snap(int index);

    int targetIndex = 0;
    int maxIndex = 0;
    float dragDelta = 0;
    Subscription snapping;
};
