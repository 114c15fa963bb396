/*
 * Keeps the selected colour on its button and lets the player change it from the palette, the
 * recent colours or a package. Each swatch ends in OnSelectColor, which also closes the panel.
 * Unlocking a set goes through an offer and a request, and the reply updates UserInfo before the
 * sets on show.
 */
#include "userstage/editor/ColorPanel.h"

#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/input/Overlays.h"
#include "userstage/editor/ItemOrAd.h"

REGISTER_COMPONENT(ColorPanel);

void ColorPanel::OnLoad() {
    colorBtn->onClick.Add(this, [this] { SetActivePalette(!palettePanel->ActiveSelf()); });
    tabRaycastBlock->onClick.Add(this, [this] { SetActivePalette(false); });
    packageBuyBtn->onClick.Add(this, [this] { onBuyPackage.Raise(); });
    for (int i = 0; i < tabButtons.size(); ++i) tabButtons[i]->onClick.Add(this, [this, i] { SwitchTab(i); });
    for (const auto* swatches : {&palettesColorBtns, &latelyColorBtns}) {
        for (ColorSwatch* swatch : *swatches) {
            swatch->onClick.Add(this, [this, swatch] { OnSelectColor(swatch->GetColor()); });
        }
    }
    packageContainer->InitContainer([this](int groupId) { OnUnLockColorGroup(groupId); },
                                    [this](Color32 color) { OnSelectColor(color); });
    // Hides the palette and recent swatches until a canvas brings its colours.
    PaletteSetting({});
}

void ColorPanel::PaletteSetting(std::vector<Color32> colors) {
    palette = std::move(colors);
    latelyColors.clear();
    ColorSwatch::Fill(palettesColorBtns, palette);
    ColorSwatch::Fill(latelyColorBtns, latelyColors);
    // An empty palette leaves the button's colour as it was.
    if (!palette.empty()) colorBtn->SetColor(palette.front());
}

void ColorPanel::SetActivePalette(bool value) {
    palettePanel->SetActive(value);
    tabRaycastBlock->SetActive(value);
    if (zoomHint) zoomHint->SetActive(!value);
    if (!value) return Overlays::Closed(*this);
    Overlays::Opened(*this, [this] { SetActivePalette(false); });
    // Opens on the tab used last, and reads the packages and the purchase anew each time.
    SwitchTab(latelyTabIdx);
}

void ColorPanel::OnSelectColor(Color32 color) {
    colorBtn->SetColor(color);
    // A colour already in the list keeps its place, so choosing it again does not save it from
    // being dropped as the oldest.
    if (std::ranges::count(latelyColors, color) == 0) {
        latelyColors.push_back(color);
        // The list never outgrows its swatches: with 8 of them, a ninth colour pushes out the
        // first.
        if (std::ssize(latelyColors) > latelyColorBtns.size()) latelyColors.erase(latelyColors.begin());
        ColorSwatch::Fill(latelyColorBtns, latelyColors);
    }
    SetActivePalette(false);
}

void ColorPanel::SwitchTab(int tabIndex) {
    const std::vector<ArtPackage> packages = DataMgr::artPackageData.value_or(ArtPackageData()).artPackages;
    // Tab 0 is the canvas's palette and tab n is package n - 1, so two packages show tabs 0 to 2.
    for (int i = 0; i < tabButtons.size(); ++i) tabButtons[i]->SetActive(i <= std::ssize(packages));
    latelyTabIdx = tabIndex;
    paletteContainer->SetActive(tabIndex == 0);
    packageContainer->SetActive(tabIndex > 0);
    if (tabIndex > 0) packageContainer->SetContent(packages.at(tabIndex - 1));
    packageBuyBtn->SetActive(!UserInfo::IsBuyColorPackage());
}

void ColorPanel::OnUnLockColorGroup(int groupId) {
    // Both ways of paying end in Unlock and differ only in the rental sent with the request.
    const auto rent = [this, groupId](UserStageRules::Rental payment) {
        return WhileAlive(this, [this, payment, groupId] { Unlock(payment, groupId); });
    };
    OfferItemOrAd({.mainContent = DataMgr::GetString("_palette_unlock_desc"),
                   .subContent = DataMgr::GetString("_art_package_unlock_desc"),
                   .adContent = DataMgr::GetString("_canvas_sizeup_ad_desc"),
                   .item1Id = ItemID::Beads,
                   .item1Count = Define::COLOR_RENTAL_COST_BEADS},
                  rent(UserStageRules::Rental::Beads), rent(UserStageRules::Rental::Ad));
}

void ColorPanel::Unlock(UserStageRules::Rental payment, int groupId) {
    Request(NWMgr::senderM->PaletteUnlcok(static_cast<int>(payment), groupId))
        .Then([self = Ref(this)](const OneMessage& reply) {
            const OneMessage::PaletteUnlock& unlock = reply.paletteunlock();
            if (unlock.has_useitem()) UserInfo::AddItem(unlock.useitem());
            UserInfo::UpdatePalette(unlock.paletteid(), false, unlock.activecount());
            // The reply may come after the panel is gone. The player's items and palettes are
            // updated all the same; only this step needs the panel.
            if (self) self->packageContainer->UpdateContent();
            SystemUI::ShowToast(DataMgr::GetString("_palette_unlock"));
        });
}

void ColorPanel::SpendRentals(const google::protobuf::RepeatedField<int>& paletteIds) {
    for (const int id : paletteIds) {
        PaletteInfo* rented = UserInfo::GetPalette(id);
        // The count is changed in place and stops at zero. An id that is listed twice loses two
        // uses, and one the player does not have is passed over.
        if (rented && rented->activecount() > 0) rented->set_activecount(rented->activecount() - 1);
    }
}
