/*
 * Lists the furniture that passes the two ownership filters, in the order of the chosen sort.
 * Every change of a toggle or of the dropdown, and every opening of the page, runs SetContent,
 * which rebuilds filterDatas and then redraws the list from the top. Cells hold only an index into
 * filterDatas, both when they draw and when they are tapped.
 */
#include "trailer/furniture/UI_Trailer_FurnitureBook.h"

#include "state/UserInfo.h"
#include "trailer/furniture/FurnitureDisplay.h"
#include "trailer/menus/Pop_Trailer_Gridobject_Info.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(UI_Trailer_FurnitureBook);

namespace {

struct SortOption {
    const char* text;
    int (*key)(const FurnitureData&);
};

// Sort puts the greater key first, so a negated key lists the small ones first: sizes 1x2 and 3x3
// give -3 and -6, and 1x2 leads. The dropdown's value is the index here.
constexpr std::array<SortOption, 5> kSortOptions{{
    {"_place_furniture_sort_highscore", [](const FurnitureData& piece) { return piece.point; }},
    {"_place_furniture_sort_bigsize", [](const FurnitureData& piece) { return piece.size.x + piece.size.y; }},
    {"_place_furniture_sort_smallsize", [](const FurnitureData& piece) { return -piece.size.x - piece.size.y; }},
    {"_sort_rate_asce", FurnitureDisplay::Rate},
    {"_sort_rate_desc", [](const FurnitureData& piece) { return -FurnitureDisplay::Rate(piece); }},
}};

}  // namespace

void UI_Trailer_FurnitureBook::OnCreate() {
    for (UI_Node_Furniture* cell : UI_Node_Furniture::AllOf(*scrollView)) {
        cell->onClick = [this](UI_Node_Furniture& tapped) { ListItemOnClick(tapped); };
        cell->onReload = [this](UI_Node_Furniture& shown) { shown.SetContent(*filterDatas[shown.Index()]); };
        cell->checkCompare = [this](int index) { return index < std::ssize(filterDatas); };
    }
    for (const auto& toggle : toggles) toggle->onValueChanged.Add(this, [this] { SetContent(); });

    std::vector<std::string> options;
    for (const SortOption& option : kSortOptions) options.push_back(DataMgr::GetString(option.text));
    sortDropdown->SetOptions(options);
    // Set before the handler is added, so this first value can't run SetContent through it.
    sortDropdown->SetValue(0);
    sortDropdown->onValueChanged.Add(this, [this] { SetContent(); });
}

void UI_Trailer_FurnitureBook::SetContent() {
    // The last filter that is on can't be switched off.
    toggles[HOLD]->SetInteractable(toggles[NOT_HOLD]->IsOn());
    toggles[NOT_HOLD]->SetInteractable(toggles[HOLD]->IsOn());

    filterDatas.clear();
    for (const FurnitureData& piece : DataMgr::furnitureDatas) {
        if (toggles[UserInfo::ContainsFurniture(piece.id) ? HOLD : NOT_HOLD]->IsOn()) filterDatas.push_back(&piece);
    }
    FurnitureDisplay::Sort(filterDatas, kSortOptions.at(sortDropdown->Value()).key);

    // Both numbers ignore the filters.
    totalCountText->SetText(
        fmt::format("{}/{}", UserInfo::GetUserFurnitureDatas().size(), DataMgr::furnitureDatas.size()));
    // Must follow the filling and sorting, since drawing a cell reads filterDatas by its index.
    UI_Node_Furniture::Show(*scrollView, filterDatas.size());
    scrollView->ScrollTo(0);
}

void UI_Trailer_FurnitureBook::ListItemOnClick(const UI_Node_Furniture& cell) {
    UIMgr::Instance->gridObjectInfo->Open(*filterDatas.at(cell.Index()));
}
