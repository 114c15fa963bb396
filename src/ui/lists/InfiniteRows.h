// The usual owner of a vertical InfiniteScroll: a number of rows, which a subclass fills.
#pragma once

#include "ui/lists/InfiniteScroll.h"

class InfiniteRows : public Component, public IInfiniteScrollSetup {
public:
    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, Node* cell) override;

protected:
    void OnLoad() override;
    virtual void FillRow(int index, Node& row) = 0;

    // The scroll position stays, as far as it can.
    void ShowRows(int count);
    void Rewind();

private:
    Child<InfiniteScroll> infiniteScroll{this, "."};
    int max = 0;
};
