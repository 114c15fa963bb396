// Lists every yarn character in a popup. It sorts the table's own list, so the order outlasts it.
#pragma once

#include "ui/PopupBase.h"
#include "ui/widgets/C2DropDown.h"
#include "yarn/cells/YarnListItemGroup.h"

class Pop_YarnList : public PopupBase, public IYarnList {
public:
    enum SortType { Rate, Level, Kinds };

    int YarnCount() const override;
    const YarnData& GetYarnData(int index) const override;
    void OnClickEvent(int yarnId) override;

private:
    void OnCreate() override;
    void OnOpen() override { Refresh(); }
    void SortYarn(int sortType);
    int GetTotalCount() const { return group->RowsFor(YarnCount()); }
    void Refresh();

    Child<Label> totalCountText{this, "totalCountText"};
    Child<ListView> scrollView{this, "scrollView"};
    Child<YarnListItemGroup> group{this, "group"};
    Child<C2DropDown> sortDropDown{this, "sortDropDown"};
};
