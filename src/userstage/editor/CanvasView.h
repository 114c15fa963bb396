#pragma once
// Shows the canvas, zooms and pans it, and turns one finger's presses into strokes over cells.

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Child.h"
#include "engine/widgets/RawImage.h"
#include "userstage/editor/CellGrid.h"

class CanvasView : public Component, public IPressHandler, public IDragHandler {
public:
    // With strokes, a finger draws as it moves; without, only the cell on which it is lifted counts.
    bool drawsStrokes = true;
    Event<Vec2i> onStrokeStart;
    Event<Vec2i, Vec2i> onStrokeMove;  // the first cell may lie outside the canvas
    Event<Vec2i> onRelease;

    // Fits the edit area between the page's bars.
    void LayOut(float adBannerSize);
    // Shows a new canvas, zoomed out.
    void SetCanvas(const Bitmap& cells);
    void Redraw(const Bitmap& cells) { renderSketch->texture->Replace(cells); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override { StartPendingStroke(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    bool TakesOneFinger() const;
    void StartPendingStroke();
    void StartStroke(Vec2 point);

    Vec2i CellAt(Vec2 point) const;
    bool IsValid(Vec2i cell) const;
    bool CanDrawAt(Vec2 point) const;

    void Zoom(float size);
    void MoveTo(Vec2 position);

    Child<Node> editArea{this, "editArea"};
    Child<RawImage> renderSketch{this, "renderSketch"};
    Child<CellGrid> renderGrid{this, "renderGrid"};

    int side = 0;  // in cells
    Vec2 minRect{0};
    Vec2 maxRect{0};
    float currentSize = 0;

    bool isMove = false;
    bool isZoom = false;
    bool isStroking = false;
    Vec2 pointDownPos{0};
    Vec2 prevEditorPos{0};
    Subscription downDrawDispos;
};
