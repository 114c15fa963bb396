/*
 * Lets the player choose a colour by arrow or by palette, both through SelectColor, which keeps
 * the index that the palette has clamped. Buying hands that index to buyCaravan and closes the
 * popup.
 */
#include "trailer/looks/Pop_Trailer_AddCaravan.h"

#include "data/Define.h"
#include "engine/text/Format.h"
#include "state/UserInfo.h"
#include "ui/system/PayPopup.h"

REGISTER_COMPONENT(Pop_Trailer_AddCaravan);

void Pop_Trailer_AddCaravan::OnLoad() {
    leftColorBtn->onClick.Add(this, [this] { SelectColor(selectColorIndex - 1); });
    rightColorBtn->onClick.Add(this, [this] { SelectColor(selectColorIndex + 1); });
    palette->onPick.Add(this, &Pop_Trailer_AddCaravan::SelectColor);
    buyBtn->onClick.Add(this, [this] {
        Call(buyCaravan, selectColorIndex);
        Close(false);
    });
}

void Pop_Trailer_AddCaravan::OnOpen() {
    // The camper counts as a trailer too. With the camper and two caravans this is 3 - 1 = 2, so
    // the third price applies; at() throws once the prices run out.
    const int caravans = UserInfo::userTrailerSystemData.TrailerCount() - 1;
    priceText->SetText(FormatValue(Define::Trailer_AddCaravan_Cost.at(caravans), "#,0"));
    currentGemText->SetText(PayPopup::HoldingsText(UserInfo::GetHavePoint(ItemID::Beads)));
    SelectColor(0);
}

void Pop_Trailer_AddCaravan::SelectColor(int colorIndex) {
    selectColorIndex = palette->Mark(colorIndex);
    caravanImage->SetSprite(PaintPalette::Picture(false, selectColorIndex));
}
