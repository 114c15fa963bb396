// A scroll view over a virtual list whose items may differ in size. Only the items that overlap the viewport have a
// cell, a pooled clone of "itemTemplate"; the pool keeps at most poolSize free cells, and parks the others unused.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "foundation/SimpleObjPool.h"

class DynamicScrollView : public ScrollView {
public:
    enum class ItemLayoutType { Vertical = 1, Horizontal = 2, VerticalThenHorizontal = 4, HorizontalThenVertical = 5 };
    static constexpr int flagScrollDirection = 1;

    Child<Node> itemTemplate{this, "itemTemplate"};

    void SetInitFunc(std::function<void(Node* cell)> func) { initFunc = std::move(func); }
    void SetUpdateFunc(std::function<void(int index, Node* cell)> func) { updateFunc = std::move(func); }
    void SetItemSizeFunc(std::function<Vec2(int index)> func) { itemSizeFunc = std::move(func); }
    void SetItemCountFunc(std::function<int()> func) { itemCountFunc = std::move(func); }
    void SetItemGetAndRecycleFunc(std::function<Node*(int index)> get, std::function<void(Node* cell)> recycle);

    // Counts, measures and fills the items again, now or in the next frame.
    void UpdateData(bool immediately) { RequestUpdate(true, immediately); }
    // The same, for a list whose known items have kept their sizes.
    void UpdateDataIncrementally(bool immediately) { RequestUpdate(false, immediately); }

    void ScrollTo(int index);

    ItemLayoutType layoutType() const { return layout; }
    Rect GetItemLocalRect(int index) const;
    bool ShouldItemSeenAtIndex(int index) const;
    bool ShouldItemFullySeenAtIndex(int index) const;
    bool IsRectContains(const Rect& outer, const Rect& inner, bool bothAxes) const;

    void SetContentAnchoredPosition(Vec2 position) override;
    void SetNormalizedPosition(float value, int axis) override;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

private:
    struct ScrollItemWithRect {
        Ref<Node> item;
        Rect rect;
    };

    int Count() const { return static_cast<int>(managedItems.size()); }
    Rect ViewRect() const;
    void RequestUpdate(bool measureAll, bool immediately);
    void InternalUpdateData();
    void Measure(int from);
    Vec2 PenAfter(const Rect& rect) const;
    void ResetCriticalItems();
    void UpdateCriticalItems();
    void ShowItem(int index);
    void HideItem(int index);
    Node* TakeCell(int index);

    ItemLayoutType layout = ItemLayoutType::Vertical;
    Vec2 defaultItemSize{0};

    std::function<void(Node*)> initFunc;
    std::function<void(int, Node*)> updateFunc;
    std::function<Vec2(int)> itemSizeFunc;
    std::function<int()> itemCountFunc;
    std::function<Node*(int)> itemGetFunc;
    std::function<void(Node*)> itemRecycleFunc;

    std::vector<ScrollItemWithRect> managedItems;
    int firstShown = 0;  // the run of items that have a cell
    int endShown = 0;
    Ref<Node> pool;
    int poolSize = 16;
    std::optional<SimpleObjPool<Ref<Node>>> itemPool;
    Subscription pendingUpdate;
    bool willMeasureAll = false;
};
