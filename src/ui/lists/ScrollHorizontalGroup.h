// A row of a ListView that holds several cells, which makes the list a grid.
#pragma once

#include <vector>

#include "engine/widgets/ListView.h"

class IScrollGroupItem {
public:
    // Whether there is anything to show at that index of the grid. The row shows or hides the cell accordingly.
    virtual bool CompareActive(int index) = 0;
    virtual void SetItem(int index) = 0;

protected:
    ~IScrollGroupItem() = default;
};

class ScrollHorizontalGroup : public ListItem {
public:
    int ItemCount() const { return static_cast<int>(groupItems.size()); }

    // How many rows like this one hold that many cells.
    int RowsFor(int cells) const { return (cells + ItemCount() - 1) / ItemCount(); }
    void Reload(ListView* list, int row) override;

    template <class T, class Setup>
    void SetUpItems(Setup setup) const {
        for (T* cell : node->GetAllInChildren<T>()) setup(cell);
    }

protected:
    void OnLoad() override;

private:
    std::vector<Ref<Node>> groupItems;
};
