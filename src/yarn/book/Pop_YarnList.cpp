/*
 * Shows the yarn table in a popup without a copy of its own. Choosing an order sorts the shared
 * table in place and then sets up the rows again, which read it by index.
 */
#include "yarn/book/Pop_YarnList.h"

#include "data/DataMgr.h"
#include "ui/UIMgr.h"
#include "yarn/YarnDisplay.h"
#include "yarn/book/YarnOrder.h"
#include "yarn/info/Pop_YarnInfo.h"

REGISTER_COMPONENT(Pop_YarnList);

namespace {
// Must keep the order of SortType and of the options set in OnCreate, since the drop-down's index
// picks the entry.
constexpr std::array kSortDelegates{YarnOrder::RateAsceSort, YarnOrder::LevelAsceSort, YarnOrder::KindsSort};
}

void Pop_YarnList::OnCreate() {
    sortDropDown->SetOptions(std::vector{DataMgr::GetString("_yarn_sort_rate"), DataMgr::GetString("_yarn_sort_level"),
                                         DataMgr::GetString("_yarn_sort_kind")});
    sortDropDown->onValueChanged.Add(this, [this](int sortType) { SortYarn(sortType); });
    sortDropDown->SetValue(Rate);
}

int Pop_YarnList::YarnCount() const {
    return static_cast<int>(DataMgr::yarnDatas.size());
}

const YarnData& Pop_YarnList::GetYarnData(int index) const {
    // The reference stands for a position in the table, so after a sort it shows another yarn.
    return DataMgr::yarnDatas.at(index);
}

void Pop_YarnList::OnClickEvent(int yarnId) {
    UIMgr::Instance->yarnInfo->Open(yarnId, WhileAlive(this, [this] { Refresh(); }), false);
}

void Pop_YarnList::SortYarn(int sortType) {
    YarnOrder::Sort(DataMgr::yarnDatas, kSortDelegates.at(sortType));
    Refresh();
}

void Pop_YarnList::Refresh() {
    totalCountText->SetText(YarnDisplay::OwnedCount());
    scrollView->Setup(GetTotalCount());
}
