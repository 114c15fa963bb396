// The base of a cell in a ListView's grid whose owner fills it and answers its taps.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "ui/lists/ScrollHorizontalGroup.h"

template <class Cell>
class GridCell : public Component, public IScrollGroupItem {
public:
    std::function<void(Cell&)> onClick;
    std::function<void(Cell&)> onReload;
    std::function<bool(int)> checkCompare;
    Child<Button> onClickBtn{this, "onClickBtn"};

    static std::vector<Cell*> AllOf(ListView& list) {
        std::vector<Cell*> cells;
        for (const auto* row : list.Items<ScrollHorizontalGroup>()) {
            row->SetUpItems<Cell>([&cells](Cell* cell) { cells.push_back(cell); });
        }
        return cells;
    }

    // Gives the list as many rows as that many cells take, and draws them.
    static void Show(ListView& list, size_t count) {
        const int perRow = list.Items<ScrollHorizontalGroup>().front()->ItemCount();
        list.Setup((static_cast<int>(count) + perRow - 1) / perRow);
    }

    int Index() const { return index; }
    bool CompareActive(int cellIndex) override { return checkCompare && checkCompare(cellIndex); }
    void SetItem(int cellIndex) override {
        index = cellIndex;
        onReload(static_cast<Cell&>(*this));
    }

protected:
    void OnLoad() override {
        onClickBtn->onClick.Add(this, [this] { onClick(static_cast<Cell&>(*this)); });
    }

private:
    int index = 0;
};
