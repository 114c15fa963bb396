/*
 * Shows one colour bundle as swatches that can be picked only while the bundle is usable.
 * InitContent wires the clicks, SetContent binds the bundle, and UpdateContent rereads the
 * player's palette to switch between usable and locked.
 */
#include "userstage/editor/Node_ColorSet.h"

#include "data/Define.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(Node_ColorSet);

void Node_ColorSet::InitContent(const UnlockAction& groupUnlockAction, const SelectAction& colorSelectAction) {
    // groupId is read at the click, so the handlers can be set before SetContent and stay right
    // when the bundle changes.
    unlockBtn->onClick.Set(this, [this, groupUnlockAction] { groupUnlockAction(groupId); });
    for (ColorSwatch* swatch : colorBtns) {
        swatch->onClick.Set(this, [swatch, colorSelectAction] { colorSelectAction(swatch->GetColor()); });
    }
}

void Node_ColorSet::SetContent(const ColorBundleData& bundle) {
    groupId = bundle.groupId;
    colorSetName->SetKey(Format("_color_bundle_{0}", groupId));
    std::vector<Color32> colors;
    std::ranges::transform(bundle.colors, std::back_inserter(colors), Color32::From);
    ColorSwatch::Fill(colorBtns, colors);
    UpdateContent();
}

void Node_ColorSet::UpdateContent() {
    const PaletteInfo* paletteInfo = UserInfo::GetPalette(groupId);
    // Ownership is tested before rentals, so an owned palette with rentals left still shows ∞ and
    // not a count.
    if (UserInfo::IsBuyColorPackage() || (paletteInfo && paletteInfo->isown())) {
        SetState(true, "∞");
    } else if (paletteInfo && paletteInfo->activecount() > 0) {
        SetState(true, Format("{0}/{1}", paletteInfo->activecount(), Define::COLOR_RENTAL_MAXCOUNT));
    } else {
        SetState(false, "-");
    }
}

void Node_ColorSet::SetState(bool usable, std::string count) {
    unLockText->SetKey(usable ? "_unlock_complete" : "_unlock");
    unlockBtn->SetInteractable(!usable);
    countText->SetText(std::move(count));
    for (ColorSwatch* swatch : colorBtns) swatch->SetInteractable(usable);
    for (Node* lock : lockIcons) lock->SetActive(!usable);
}
