// Takes the pointer within its node and passes it on as events, for owners that are not handlers themselves.
#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

class PointerArea : public Component, public IPressHandler, public IDragHandler {
public:
    Event<const PointerEvent&> onDown, onExit, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

    bool takesDrags = true;  // attribute "takesDrags"; false leaves them to a list around it

    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    bool WantsDrag(const PointerEvent&) override { return takesDrags; }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }

protected:
    void Configure(Attributes& attributes) override;
};
