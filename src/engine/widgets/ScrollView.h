// Moves its descendant "content" by drag, inertia and wheel within the content's parent, the viewport, which clips it.
// Content that the template leaves unplaced starts at the top or the left and spans the viewport across.
//
// A normalized position is 0 with the content's left or bottom end in view, and 1 at the other end.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Child.h"
#include "engine/widgets/layout/Axes.h"

class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    Axes scrolls{false, true};
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of the velocity that is left after a second
    float wheelStep = 110;            // per notch; 0 leaves the wheel to others
    Vec2 velocity{0};

    Event<Vec2> onValueChanged;  // with the normalized position, late in a frame in which the content moved or changed
    Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

    Node* Content() const { return content; }
    Node* Viewport() const { return content->Parent(); }
    void SetContent(Node* newContent);

    Vec2 NormalizedPosition() const;
    virtual void SetNormalizedPosition(float value, int axis);
    void ScrollToStart();  // the top and the left

    // Every move of the content by the view itself goes through here.
    virtual void SetContentAnchoredPosition(Vec2 position);

    // The positions of the content between which it covers the viewport.
    Rect Limits() const;

    void StopMovement();
    bool Dragging() const { return drag.has_value(); }

    bool WantsDrag(const PointerEvent& event) override;
    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    int MainAxis() const { return scrolls.y ? 1 : 0; }

private:
    struct Drag {
        int finger;
        Vec2 pointerStart;
        Vec2 contentStart;
    };

    bool AtRest(Vec2 position, const Rect& limits) const;
    float Coast(int axis, float position, const Rect& limits);
    void ReportChange();

    OptionalChild<Node> boundContent{this, "content"};
    Ref<Node> content;
    std::optional<Drag> drag;
    Vec2 wheelLeft{0};
    Vec2 lastPosition{0};
    Rect lastLimits;
};
