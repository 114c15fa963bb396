/*
 * Keeps a chosen trailer and a colour on trial, and redraws the picture, the locks and the buttons
 * whenever either changes. SelectCar sets the trailer and then goes through SelectColor, so the
 * trailer has to be known before a colour can be shown. Applying and buying each send a request,
 * and the results are recorded in its reply.
 */
#include "trailer/looks/Pop_Trailer_Painting.h"

#include "data/DataMgr.h"
#include "data/Define.h"
#include "data/trailer/TrailerRules.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Pop_Trailer_Painting);

void Pop_Trailer_Painting::OnLoad() {
    leftColorBtn->onClick.Add(this, [this] { SelectCar(selectCarIndex - 1); });
    rightColorBtn->onClick.Add(this, [this] { SelectCar(selectCarIndex + 1); });
    palette->onPick.Add(this, &Pop_Trailer_Painting::SelectColor);
    offer->applyBtn->onClick.Add(this, &Pop_Trailer_Painting::ApplyColor);
    offer->buyBtn->onClick.Add(this, &Pop_Trailer_Painting::BuyColor);
}

void Pop_Trailer_Painting::Init(int currentCarIndex, ColorHandler handler) {
    onChangeColor = std::move(handler);
    SelectCar(currentCarIndex);
}

void Pop_Trailer_Painting::SelectCar(int carIndex) {
    const auto trailer = UserInfo::userTrailerSystemData.GetTrailerdata(carIndex);
    // This check is also the end stop for the arrows: where no trailer has the index, the toast
    // appears and the former selection stays whole, as nothing has been assigned yet.
    if (!trailer) return SystemUI::ShowToast(DataMgr::GetString("_info_move_fail"));
    selectTrailer = trailer;
    selectCarIndex = carIndex;
    carNumberText->SetText(std::to_string(carIndex + 1));
    carNameText->SetText(DataMgr::GetString(carIndex == 0 ? "_camper" : "_caravan"));
    // Drops a colour that was being tried on the previous trailer and starts from this one's own.
    SelectColor(trailer->colorIndex);
}

void Pop_Trailer_Painting::SelectColor(int colorIndex) {
    selectColorIndex = palette->Mark(colorIndex);
    palette->ShowLocks(selectTrailer->buyColors);
    carImage->SetSprite(PaintPalette::Picture(selectCarIndex == 0, selectColorIndex));
    offer->Offer(IsBought(selectTrailer->buyColors, selectColorIndex), selectColorIndex == selectTrailer->colorIndex);
}

void Pop_Trailer_Painting::ApplyColor() {
    // The message carries a background as well as a colour, so the one in use is sent along
    // unchanged.
    Request(NWMgr::senderM->CampingCarDecorate(selectCarIndex, TrailerRules::kApplyColor, selectColorIndex,
                                               UserInfo::userTrailerSystemData.backgroundIndex))
        .Then([self = Ref(this), handler = onChangeColor](const OneMessage& reply) {
            // Car and colour come from the reply, and the handler from a copy, so the change is
            // passed on even after the popup has closed.
            Call(handler, reply.campingcardecorate().caridx(), reply.campingcardecorate().coloridx());
            if (self) self->Close(false);
        });
}

void Pop_Trailer_Painting::BuyColor() {
    SystemUI::ShowConsumePopup({.title = DataMgr::GetString("_common_alarm"),
                                .mainContent = DataMgr::GetString("_buy_campingcar_color_msg"),
                                .item1Id = ItemID::Beads,
                                .item1Count = Define::Trailer_Color_Cost_Beads.at(selectColorIndex)},
                               WhileAlive(this, [this](SystemPopup*, SystemPopup::ConsumeAnswer answer) {
                                   if (answer == SystemPopup::ConsumeAnswer::Item1) SendPurchase();
                               }));
}

void Pop_Trailer_Painting::SendPurchase() {
    // The trailer and colour are captured with the request, since the player may select others
    // before the reply.
    Request(NWMgr::senderM->CampingCarColorBuy(selectCarIndex, selectColorIndex))
        .Then([self = Ref(this), trailer = selectTrailer, color = selectColorIndex](const OneMessage& reply) {
            UserInfo::AddItem(reply.campingcarcolorbuy().useitem());
            // Must precede the redraw below, which takes the locks and the buttons from the
            // trailer's mask.
            trailer->ColorBuy(color);
            if (!self) return;
            // SelectCar resets the colour to the one the trailer wears, so the bought colour has
            // to be selected after it.
            self->SelectCar(trailer->carIndex);
            self->SelectColor(color);
            self->unLockPs->Play();
        });
}
