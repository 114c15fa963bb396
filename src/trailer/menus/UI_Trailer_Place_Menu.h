// The menu from which the player picks furniture or a yarn in place mode, with the save and clear buttons. It places
// nothing itself, and folds away while an object is being moved.
#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "trailer/menus/PlaceItemList.h"
#include "trailer/menus/UI_Node_PlaceItem.h"
#include "ui/input/UIOutTouchChecker.h"
#include "ui/widgets/C2DropDown.h"

class UI_Trailer_Place_Menu : public Component {
public:
    std::function<void(int id)> onPlaceFurniture;
    std::function<void(int id)> onPlaceYarn;
    std::function<void(int id)> onItemInfo;
    Action onSave;
    Action onClear;
    // Of the shown trailer with its present yarn.
    int placeYarnScore = 0;

    // Unfolding lists the player's things anew. An inactive menu does nothing, and doesn't call back.
    void SetFold(bool fold, Action onEnd = {});
    void ScrollRefresh();

private:
    void OnLoad() override;
    void OnEnable() override;

    void WireList();
    void WireSearch();
    void SetPlaceMode(PlaceMode mode);
    void SetFilter(int index);
    void SetSerachMode(bool on);
    void Search();
    void UpdateContent();

    void UpdateNode(UI_Node_PlaceItem& cell) const;
    void ListItemOnClick(const UI_Node_PlaceItem& cell);
    bool CanPlace(int id) const;

    Child<Tween> tweenPosition{this, "menuBody"};
    Child<ListView> scrollView{this, "scrollView"};
    Child<Button> saveBtn{this, "saveBtn"};
    Child<Button> clearBtn{this, "clearBtn"};
    Child<Toggle> furnitureTabBtn{this, "furnitureTabBtn"};
    Child<Toggle> yarnTabBtn{this, "yarnTabBtn"};

    Child<Node> fillterRoot{this, "fillterRoot"};
    Child<Node> fillterSelecterRect{this, "fillterSelecterRect"};
    Children<Button> filterBtns{this, "filterBtn"};
    Children<Image> filterIcons{this, "filterIcon"};
    Child<C2DropDown> sortDropdown{this, "sortDropdown"};

    Child<Button> searchMenuBtn{this, "searchMenuBtn"};
    Child<Node> searchLine{this, "searchLine"};
    Child<TextField> searchInputField{this, "searchInputField"};
    Child<Button> searchBtn{this, "searchBtn"};
    Child<Button> searchCancelBtn{this, "searchCancelBtn"};
    Child<Node> searchEmpty{this, "searchEmpty"};

    Child<UIOutTouchChecker> popMenu{this, "popMenu"};
    Child<Node> menuBase{this, "menuBase"};
    Child<Node> popButtons{this, "popButtons"};
    Child<Button> placeBtn{this, "placeBtn"};
    Child<Button> infoBtn{this, "infoBtn"};

    PlaceMode placeMode = PlaceMode::Furniture;
    std::vector<int> viewItemIdList;
    int currentItmeId = 0;
    int filterIndex = 0;
    int sortIndex = 0;
};
