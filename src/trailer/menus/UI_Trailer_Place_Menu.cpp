/*
 * Lists furniture or yarns as ids and turns the player's choices into callbacks. The tab, filter,
 * sort and search each rebuild viewItemIdList, and ScrollRefresh then sizes the list from it;
 * UpdateNode and ListItemOnClick look ids up by cell index, so the two must stay in step. A click
 * on a cell opens the pop-up, whose buttons pass currentItmeId to the owner's callbacks. Enabling
 * the menu picks furniture mode if none was set yet, and then unfolds it.
 */
#include "trailer/menus/UI_Trailer_Place_Menu.h"

#include "state/UserInfo.h"
#include "trailer/TrailerNames.h"
#include "ui/SystemUI.h"
#include "ui/input/Overlays.h"

REGISTER_COMPONENT(UI_Trailer_Place_Menu);

namespace {

// Where the pop-up's buttons go when it opens to the left.
constexpr float kMirroredButtonsX = -86;

// Why a yarn can't be placed; empty when it can.
std::string UseNote(int yarnId) {
    // The main yarn is tested first, so its note wins if it also stands in a trailer.
    if (yarnId == UserInfo::delegateYarn.id()) return DataMgr::GetString("_use_main_yarn");
    // The map goes from yarn id to the trailer that it stands in; the local keeps find() and end()
    // on the same map.
    const std::map<int, int> places = UserInfo::userTrailerSystemData.GetPlaceYarns();
    const auto place = places.find(yarnId);
    return place == places.end() ? "" : TrailerName(place->second) + " " + DataMgr::GetString("_placement");
}

}  // namespace

void UI_Trailer_Place_Menu::OnLoad() {
    saveBtn->onClick.Add(this, [this] { Call(onSave); });
    clearBtn->onClick.Add(this, [this] {
        SystemUI::Confirm(DataMgr::GetString("_clear_trailer_msg"), WhileAlive(this, [this] { Call(onClear); }));
    });
    // The yarn tab's value alone decides the mode: on is yarn, off is furniture.
    yarnTabBtn->onValueChanged.Add(this,
                                   [this](bool isOn) { SetPlaceMode(isOn ? PlaceMode::Yarn : PlaceMode::Furniture); });
    for (int index = 0; index < filterBtns.size(); ++index) {
        filterBtns[index]->onClick.Add(this, [this, index] { SetFilter(index); });
    }
    sortDropdown->onValueChanged.Add(this, [this](int index) {
        if (index < 0) return;
        sortIndex = index;
        UpdateContent();
    });
    WireList();
    WireSearch();
}

void UI_Trailer_Place_Menu::WireList() {
    scrollView->onItemCreated.Add(this, [this](ListItem& item) {
        auto& cell = static_cast<UI_Node_PlaceItem&>(item);
        // Wired once per created cell; the index is read at click time, as a cell may show another
        // row by then.
        cell.onClickBtn->onClick.Add(this, [this, &cell] { ListItemOnClick(cell); });
    });
    scrollView->onReload.Add(this, [this](ListItem& item) { UpdateNode(static_cast<UI_Node_PlaceItem&>(item)); });

    popMenu->targetObjects = {popMenu->node};
    popMenu->outTouchEvent.Add(this, [this] { popMenu->SetActive(false); });
    placeBtn->onClick.Add(this, [this] {
        popMenu->SetActive(false);
        Call(placeMode == PlaceMode::Yarn ? onPlaceYarn : onPlaceFurniture, currentItmeId);
    });
    infoBtn->onClick.Add(this, [this] {
        popMenu->SetActive(false);
        Call(onItemInfo, currentItmeId);
    });
}

void UI_Trailer_Place_Menu::WireSearch() {
    searchMenuBtn->onClick.Add(this, [this] { SetSerachMode(true); });
    searchCancelBtn->onClick.Add(this, [this] { SetSerachMode(false); });
    searchBtn->onClick.Add(this, &UI_Trailer_Place_Menu::Search);
    searchInputField->onSubmit.Add(this, &UI_Trailer_Place_Menu::Search);
}

void UI_Trailer_Place_Menu::OnEnable() {
    // A negative value means that no mode has filled the drop-down yet; later openings keep the
    // mode, filter and order.
    if (sortDropdown->Value() < 0) SetPlaceMode(PlaceMode::Furniture);
    tweenPosition->JumpTo(0);
    SetFold(false);
}

void UI_Trailer_Place_Menu::SetFold(bool fold, Action onEnd) {
    if (!Running()) return;
    node->interactable = !fold;
    popMenu->SetActive(false);
    if (fold) return tweenPosition->PlayReverse(std::move(onEnd));
    tweenPosition->PlayForward(std::move(onEnd));
    // Leaving search also rebuilds the list, which brings in stock that changed while the menu was
    // folded.
    SetSerachMode(false);
}

void UI_Trailer_Place_Menu::SetPlaceMode(PlaceMode mode) {
    placeMode = mode;
    sortIndex = 0;
    const char* iconSet = mode == PlaceMode::Yarn ? "rate" : "type";
    // Icon 0 is left as it is in both modes, so icon 1 takes type_0 or rate_0.
    for (int index = 1; index < filterIcons.size(); ++index) {
        filterIcons[index]->SetSprite(fmt::format("trailer/{}_{}", iconSet, index - 1));
    }
    searchMenuBtn->SetActive(mode == PlaceMode::Furniture);

    // The drop-down renews its caption only when its value changes.
    sortDropdown->SetOptions(PlaceItemList::SortOptions(mode));
    sortDropdown->SetValue(1);
    // Ending on 0 brings sortIndex back too, as the change handler has set it to 1 on the way.
    sortDropdown->SetValue(0);
    SetFilter(0);
}

void UI_Trailer_Place_Menu::SetFilter(int index) {
    filterIndex = index;
    for (int other = 0; other < filterBtns.size(); ++other) {
        filterBtns[other]->node->Get<Image>()->material = Material::GreyIf(other == index);
    }
    fillterSelecterRect->SetParent(filterBtns[index]->node);
    UpdateContent();
    scrollView->ScrollTo(0);
}

void UI_Trailer_Place_Menu::SetSerachMode(bool on) {
    searchLine->SetActive(on);
    searchMenuBtn->SetActive(!on && placeMode == PlaceMode::Furniture);
    sortDropdown->SetActive(!on);
    fillterRoot->SetActive(!on);
    furnitureTabBtn->SetInteractable(!on);
    yarnTabBtn->SetInteractable(!on);
    // The list keeps its present rows until Search runs.
    if (on) return Overlays::Opened(*this, [this] { SetSerachMode(false); });
    Overlays::Closed(*this);
    searchEmpty->SetActive(false);
    // Replaces any search results with the filtered list.
    UpdateContent();
}

void UI_Trailer_Place_Menu::Search() {
    viewItemIdList = PlaceItemList::Search(searchInputField->Text());
    searchEmpty->SetActive(viewItemIdList.empty());
    ScrollRefresh();
}

void UI_Trailer_Place_Menu::UpdateContent() {
    viewItemIdList = PlaceItemList::Filtered(placeMode, filterIndex, sortIndex);
    ScrollRefresh();
}

void UI_Trailer_Place_Menu::ScrollRefresh() {
    scrollView->Setup(static_cast<int>(viewItemIdList.size()));
}

void UI_Trailer_Place_Menu::UpdateNode(UI_Node_PlaceItem& cell) const {
    const int id = viewItemIdList.at(cell.Index());
    // The id alone decides the form, not placeMode, so furniture and yarn ids must not overlap.
    if (const auto furniture = UserInfo::TryGetUserFurnitureData(id)) cell.ShowFurniture(*furniture);
    if (const auto yarn = UserInfo::TryGetUserYarn(id)) cell.ShowYarn(*yarn, placeYarnScore, UseNote(id));
}

bool UI_Trailer_Place_Menu::CanPlace(int id) const {
    if (placeMode == PlaceMode::Yarn) return UseNote(id).empty();
    const auto furniture = UserInfo::TryGetUserFurnitureData(id);
    return furniture && furniture->CurrentCount() > 0;
}

void UI_Trailer_Place_Menu::ListItemOnClick(const UI_Node_PlaceItem& cell) {
    // The id is kept, not the cell, because the pop-up's buttons act later, when the cell may show
    // another row.
    currentItmeId = viewItemIdList.at(cell.Index());
    const bool canPlace = CanPlace(currentItmeId);
    placeBtn->SetInteractable(canPlace);
    placeBtn->node->Get<Image>()->material = Material::GreyIf(!canPlace);

    const Vec2 point = cell.node->WorldRect().At({0.5f, 1});
    // A cell at x 120 opens to the left: the base is mirrored with scale -1 and the buttons move
    // to -86.
    const bool opensToLeft = point.x > 0;
    menuBase->SetScale({opensToLeft ? -1 : 1, 1});
    popButtons->SetX(opensToLeft ? kMirroredButtonsX : 0);
    popMenu->node->SetWorldPosition(point);
    popMenu->SetActive(true);
}
