// Shows a list of any length through a fixed set of slots. The template lays out rowCount x (lines in view + 2) slots
// in "content", the second line at the start of the view. The content moves by less than a line; then the window over
// the items shifts, and the screen draws every slot again.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Child.h"
#include "ui/CanvasScaler.h"

class MultiButton;

class C2ScrollRect : public Component, public IDragHandler, public IWheelHandler {
public:
    enum class ScrollDir { Horizontal, Vertical };
    static constexpr int kNoItem = -1;

    // Gets, for each slot, the index of the item that it shows.
    std::function<void(const std::vector<int>& viewItems)> drawCall;
    std::function<void(int index)> clickCall;

    // The list is not copied and must outlive this; after changing it, call Replace.
    template <class List>
    void SetItems(const List& items, bool replace) {
        countItems = [&items] { return static_cast<int>(std::size(items)); };
        if (replace) Replace();
    }

    void SetMultiButton(const std::vector<MultiButton*>& multiButtons, const std::function<void(int index)>& holdCall);
    // Pointer units per canvas unit: a drag is divided by it. Pointer events come in canvas units, so it starts at 1;
    // the scaler's form gives the screen pixels per canvas unit, for pointers counted in pixels.
    void SetResolutionRatio(float ratio) { resolutionRatio = ratio; }
    void SetResolutionRatio(const CanvasScaler& scaler);

    int StandIndex() const { return standIndex; }
    void SetStandIndex(int index, bool replace);
    int GetGlobalIndex(int localIdx) const { return localIdx + rowCount * (standIndex - 1); }

    void ReSize();
    void Replace();
    void Move(int itemIndex);  // to the middle of the view
    void Draw();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

private:
    int Axis() const { return static_cast<int>(scrollDir); }
    int Count() const { return countItems ? countItems() : 0; }
    int AllLineCount() const { return (Count() + rowCount - 1) / rowCount; }
    bool AtLastLine() const { return standIndex + viewLineCnt >= AllLineCount(); }
    int ItemInSlot(int slot) const;
    void Report(int slot, const std::function<void(int)>& call) const;

    float Offset() const { return content->Position()[Axis()]; }
    void MoveContent(float delta);
    float CalculateContentPos(float delta, float pos);
    void Slide(int nDir);
    Routine Snap(float target);
    Routine CalculateVelocity(float speed);

    Child<Node> content{this, "content"};
    ScrollDir scrollDir = ScrollDir::Horizontal;
    bool rotation = false;  // an endless carousel
    float elasticity = 0.1f;
    int padding = 1;
    int invertDir = 1;  // -1: moving the content up or right leads to later items
    bool snap = false;
    float snapSpeed = 5;
    int rowCount = 1;
    bool useButtonEvent = false;

    std::function<int()> countItems;
    std::vector<int> viewItems;
    float itemWidth = 0;
    float cutWidth = 0;
    int viewLineCnt = 0;
    int standIndex = 0;
    double startTime = 0;
    Vec2 startPos{0};
    float resolutionRatio = 1;
};
