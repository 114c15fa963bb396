/*
 * Keeps its own filtered and sorted copy of the yarn table, which the list rows read through
 * IYarnList. A filter change rebuilds the copy, sorts it and refreshes the page; a sort change
 * only reorders what is there. The filter is stored under a key and read back in OnStart. The info
 * popup calls back into the page to refresh it.
 */
#include "yarn/book/AC_YarnBook.h"

#include "data/DataMgr.h"
#include "engine/storage/KeyValueStore.h"
#include "state/yarn/PlayerYarns.h"
#include "ui/UIMgr.h"
#include "yarn/YarnDisplay.h"
#include "yarn/book/YarnOrder.h"
#include "yarn/info/Pop_YarnInfo.h"

REGISTER_COMPONENT(AC_YarnBook);

namespace {

constexpr const char* kFilterKey = "yarn_hold_type";

struct SortOption {
    const char* key;
    const char* fallback;
    YarnOrder::YarnSortDelegate sort;
};

// The position here is the index in the drop-down, so options and sorts can't drift apart. Sort
// puts the larger key first, which is why the "asce" entries list the highest rate or level first.
constexpr std::array<SortOption, 4> kSorts{{
    {"_sort_rate_asce", "높은 등급", YarnOrder::RateAsceSort},
    {"_sort_rate_desc", "낮은 등급", YarnOrder::RateDescSort},
    {"_sort_level_asce", "높은 레벨", YarnOrder::LevelAsceSort},
    {"_sort_level_desc", "낮은 레벨", YarnOrder::LevelDescSort},
}};

// Toggle 0 gives 1, which is HOLD, and toggle 1 gives 2, which is NOT_HOLD.
int BitOf(int toggle) {
    return 1 << toggle;
}

}  // namespace

void AC_YarnBook::OnCreate() {
    Instance = this;
    yarnInfo = UIMgr::Instance->yarnInfo.Get();
    // The id is read at the click, so the button follows a change of the main yarn.
    mainYarn->InfoBtn->onClick.Add(this, [this] { OnClickEvent(PlayerYarns::delegateYarn.id()); });

    std::vector<std::string> sortTypes;
    for (const SortOption& option : kSorts) sortTypes.push_back(DataMgr::GetString(option.key, option.fallback));
    sortDropDown->SetOptions(sortTypes);
    sortDropDown->onValueChanged.Add(this, [this](int index) { SortYarn(index); });
}

void AC_YarnBook::OnEnable() {
    yarnInfo->SetMainYarnCallback(WhileAlive(this, [this] { mainYarn->RefreshMainYarn(true); }));
}

void AC_YarnBook::OnDisable() {
    // The popup may be gone before this page is disabled, hence the check.
    if (yarnInfo) yarnInfo->SetMainYarnCallback(nullptr);
}

void AC_YarnBook::OnStart() {
    yarnHoldType = KeyValueStore::GetInt(kFilterKey);
    // A stored 0 becomes 1 | 2 = 3, so both toggles show as on, which matches a list that hides
    // nothing.
    if (yarnHoldType == NONE) yarnHoldType = HOLD | NOT_HOLD;
    for (int i = 0; i < holding.size(); ++i) {
        holding[i]->SetIsOnWithoutNotify((yarnHoldType & BitOf(i)) != 0);
        holding[i]->onValueChanged.Add(this, [this, i](bool on) { OnFilterChanged(i, on); });
    }
    SelectHoldTypeToggle(false);
    sortDropDown->SetValue(0);
}

void AC_YarnBook::OnClickEvent(int yarnId) {
    yarnInfo->Open(yarnId, WhileAlive(this, [this] { Refresh(); }), false);
}

void AC_YarnBook::OnFilterChanged(int toggle, bool on) {
    // From 3, switching toggle 0 off leaves 3 & ~1 = 2. That equals the bit of toggle 1, so the
    // loop below locks toggle 1 until toggle 0 is on again.
    yarnHoldType = on ? yarnHoldType | BitOf(toggle) : yarnHoldType & ~BitOf(toggle);
    // The filter that is left can't be switched off.
    for (int i = 0; i < holding.size(); ++i) holding[i]->SetInteractable(on || yarnHoldType != BitOf(i));
    KeyValueStore::SetInt(kFilterKey, yarnHoldType);
    KeyValueStore::Flush();
    SelectHoldTypeToggle(true);
}

void AC_YarnBook::SelectHoldTypeToggle(bool refresh) {
    // Starts from the whole table each time, since the last filter dropped entries. This also
    // brings back the table's order, so the copy has to be sorted again.
    yarnDatas = DataMgr::yarnDatas;
    // An owned yarn goes only when the filter is exactly NOT_HOLD, and one not owned only when it
    // is exactly HOLD. A filter of 3 equals neither and keeps both.
    std::erase_if(yarnDatas, [this](const YarnData& yarn) {
        return yarnHoldType == (PlayerYarns::ContainsYarn(yarn.id) ? NOT_HOLD : HOLD);
    });
    if (refresh) SortYarn(sortDropDown->Value());
}

void AC_YarnBook::SortYarn(int sortIndex) {
    YarnOrder::Sort(yarnDatas, kSorts.at(sortIndex).sort);
    Refresh();
}

void AC_YarnBook::Refresh() {
    totalCountText->SetText(YarnDisplay::OwnedCount());
    scrollView->Setup(GetTotalCount());
    mainYarn->RefreshMainYarn(false);
}
