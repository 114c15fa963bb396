// Makes the content of a scroll view an endless list of equal cells: a few clones of "itemPrototype", of which the one
// that leaves the view moves to the other end. Its owner, a component on the same node, fills the cells and sizes the
// content. Item numbers may run past the owner's data; it hides those cells.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Child.h"

class IInfiniteScrollSetup {
public:
    virtual void OnPostSetupItems() = 0;
    virtual void OnUpdateItem(int itemCount, Node* cell) = 0;

protected:
    ~IInfiniteScrollSetup() = default;
};

class InfiniteScroll : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    enum class Order { TopToBottom, BottomToTop };

    // Raised for a cell that has changed ends, with its new item number. Setting calls the owners instead.
    Event<int, Node*> onUpdateItem;

    int space = 10;
    std::deque<Ref<Node>> itemList;  // in list order
    float diffPreFramePosition = 0;  // the scroll position that recycling has accounted for
    int currentItemNo = 0;           // of the first cell

    void Setting(int cnt);

    float itemScale() const;  // the pitch
    float anchoredPosition() const;

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnUpdate() override;

private:
    void ConfigureScrollView();
    Node* TakeCell(size_t index);
    void Place(Node& cell, float distance) const;
    void MoveFirstToEnd();
    void MoveLastToFront();
    float Forward() const { return order == Order::BottomToTop ? 1 : -1; }

    Child<Node> itemPrototype{this, "itemPrototype"};
    int instantateItemCount = 6;
    Direction direction = Direction::Vertical;
    Order order = Order::TopToBottom;
    bool isPooling = false;
    std::vector<Ref<Node>> cells;
};
