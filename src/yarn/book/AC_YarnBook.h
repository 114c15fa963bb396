// The yarn book: the main yarn, and below it every yarn character of the game, filtered and sorted.
#pragma once

#include <vector>

#include "engine/widgets/Toggle.h"
#include "ui/AddContent.h"
#include "ui/widgets/C2DropDown.h"
#include "yarn/book/MainYarnPanel.h"
#include "yarn/cells/YarnListItemGroup.h"

class Pop_YarnInfo;

class AC_YarnBook : public AddContent, public IYarnList {
public:
    // The bits of the filter. With none of them set it lists every yarn, as with both.
    enum Yarn_Hold { NONE, HOLD, NOT_HOLD };

    static inline Ref<AC_YarnBook> Instance;

    int YarnCount() const override { return static_cast<int>(yarnDatas.size()); }
    const YarnData& GetYarnData(int index) const override { return yarnDatas.at(index); }
    void OnClickEvent(int yarnId) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnFilterChanged(int toggle, bool on);
    void SelectHoldTypeToggle(bool refresh);
    void SortYarn(int sortIndex);
    int GetTotalCount() const { return group->RowsFor(YarnCount()); }
    void Refresh();

    Child<MainYarnPanel> mainYarn{this, "mainYarn"};
    Child<Label> totalCountText{this, "totalCountText"};
    Child<ListView> scrollView{this, "scrollView"};
    Child<YarnListItemGroup> group{this, "group"};
    Child<C2DropDown> sortDropDown{this, "sortDropDown"};
    Children<Toggle> holding{this, "holding"};  // toggle i mirrors bit i of the filter

    Ref<Pop_YarnInfo> yarnInfo;
    int yarnHoldType = HOLD;
    std::vector<YarnData> yarnDatas;
};
