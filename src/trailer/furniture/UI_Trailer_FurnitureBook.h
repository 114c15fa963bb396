// The page that lists every piece of furniture, owned or not.
#pragma once

#include <vector>

#include "engine/widgets/Toggle.h"
#include "trailer/furniture/UI_Node_Furniture.h"
#include "ui/widgets/C2DropDown.h"

class UI_Trailer_FurnitureBook : public Component {
private:
    enum BookFilter { HOLD, NOT_HOLD };  // the index of its toggle

    void OnCreate() override;
    void OnEnable() override { SetContent(); }

    void SetContent();
    void ListItemOnClick(const UI_Node_Furniture& cell);

    Child<ListView> scrollView{this, "scrollView"};
    Child<Label> totalCountText{this, "totalCountText"};
    Child<C2DropDown> sortDropdown{this, "sortDropdown"};
    Children<Toggle> toggles{this, "filterToggle"};

    std::vector<const FurnitureData*> filterDatas;
};
