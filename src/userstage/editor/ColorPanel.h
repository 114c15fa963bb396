#pragma once
// The editor's colours: the selected one, the canvas's palette, those used lately, and the packages to rent from.

#include <google/protobuf/repeated_field.h>

#include "data/UserStageRules.h"
#include "engine/widgets/Toggle.h"
#include "userstage/editor/Container_Color_Package.h"

class ColorPanel : public Component {
public:
    Event<> onBuyPackage;

    Color32 SelectColor() const { return colorBtn->GetColor(); }
    const std::vector<Color32>& Palette() const { return palette; }

    // For a new canvas: forgets the recent colours and selects the first.
    void PaletteSetting(std::vector<Color32> colors);
    void SetActivePalette(bool value);
    // Selects it, remembers it and closes the panel.
    void OnSelectColor(Color32 color);

    // Each of those rented sets loses one use.
    static void SpendRentals(const google::protobuf::RepeatedField<int>& paletteIds);

private:
    void OnLoad() override;

    void SwitchTab(int tabIndex);
    void OnUnLockColorGroup(int groupId);
    void Unlock(UserStageRules::Rental payment, int groupId);

    Child<ColorSwatch> colorBtn{this, "selectedColor"};
    Child<Node> palettePanel{this, "palettePanel"};
    OptionalChild<Node> zoomHint{this, "zoomHint"};  // under the palette's card, and of no use while it is open
    Child<Button> tabRaycastBlock{this, "tabRaycastBlock"};
    Children<Toggle> tabButtons{this, "tabButton"};
    Child<Node> paletteContainer{this, "paletteContainer"};
    Children<ColorSwatch> palettesColorBtns{this, "paletteColor"};
    Children<ColorSwatch> latelyColorBtns{this, "latelyColor"};
    Child<Container_Color_Package> packageContainer{this, "packageContainer"};
    Child<Button> packageBuyBtn{this, "packageBuyBtn"};

    std::vector<Color32> palette;
    std::vector<Color32> latelyColors;  // the oldest first
    int latelyTabIdx = 0;
};
