/*
 * Draws one shop entry in the state that the caller passes as the offer, and explains its item
 * when the info button is pressed. SetContent keeps the id of the entry's first item, and OnInfo
 * reads it later, so the button follows the entry that was set last.
 */
#include "trailer/score/UI_Node_TrailerShopItem.h"

#include "data/DataMgr.h"
#include "data/trailer/TrailerRules.h"
#include "engine/text/Format.h"
#include "meta/shop/ItemTexts.h"
#include "meta/shop/popups/Pop_ShopItemInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(UI_Node_TrailerShopItem);

namespace {

constexpr float kTooltipWidth = 500;

// RateOfBox serves as the test of membership: a rate other than kNoRate means that the item is one
// of the boxes looked up from firstBoxId.
bool IsAmong(int itemId, int firstBoxId) {
    return TrailerRules::RateOfBox(itemId, firstBoxId) != TrailerRules::kNoRate;
}

}  // namespace

void UI_Node_TrailerShopItem::OnLoad() {
    GridCell::OnLoad();
    onInfoBtn->onClick.Add(this, &UI_Node_TrailerShopItem::OnInfo);
}

void UI_Node_TrailerShopItem::SetContent(const ShopData& entry, Offer offer) {
    const int rate = TrailerRules::RateOfReward(entry.shopID);
    // The entry must hold at least one item, since front() of an empty list is undefined.
    itemId = entry.itemIDs.front().itemID;
    rateLine->SetSprite(IconMgr::GetTrailerRateIcon(rate));
    rateText->SetKey(fmt::format("_trailer_rate_{}", rate));
    itemImage->SetSprite(IconMgr::GetIcon(itemId));
    limitedIcon->SetActive(IsAmong(itemId, TrailerRules::kFirstLimitedBox));
    // Reads back the flag set just above, so the order matters: a limited item shows its icon
    // instead of a count.
    countText->SetActive(!limitedIcon->ActiveSelf());
    countText->SetText(fmt::format("x{}", entry.FirstCount()));

    soldOut->SetActive(offer == Offer::Bought);
    onClickBtn->SetInteractable(offer == Offer::Open);
    rateLine->material = onClickBtn->node->Get<Image>()->material = Material::GreyIf(offer != Offer::Open);
    // A bought item keeps its colours under the sold-out mark; only a rate that is too low greys
    // the picture as well.
    itemImage->material = limitedIcon->material = Material::GreyIf(offer == Offer::RateTooLow);
    ShowPrice(entry, offer);
}

void UI_Node_TrailerShopItem::ShowPrice(const ShopData& entry, Offer offer) {
    // A price with its icon needs an open offer that costs something. Free, bought and locked
    // entries all fall to the single plain text.
    const bool hasIcon = offer == Offer::Open && entry.moneyID != ItemID::Free;
    priceIcon->SetActive(hasIcon);
    priceText->SetActive(hasIcon);
    plainPriceText->SetActive(!hasIcon);
    if (hasIcon) {
        priceIcon->SetSprite(IconMgr::GetSmallIcon(entry.moneyID));
        priceText->SetText(entry.moneyID == ItemID::AD2 ? DataMgr::GetString("_common_ad")
                                                        : FormatValue(entry.price, "#,0"));
    } else if (offer == Offer::Open) {
        plainPriceText->SetKey("_common_free");
    } else {
        plainPriceText->SetKey(offer == Offer::Bought ? "_buy_complete" : "_not_attainment_rate");
    }
}

void UI_Node_TrailerShopItem::OnInfo() {
    if (IsAmong(itemId, TrailerRules::kFirstRateBox)) {
        return SystemUI::ShowTooltip(ItemTexts::Description(itemId), SystemPopup::ToolTipAnchor::Auto, kTooltipWidth);
    }
    // The id is copied into the callback, which then needs neither this cell to be alive nor its
    // itemId to be unchanged when it runs.
    Pop_ShopItemInfo::Create([id = itemId](Pop_ShopItemInfo* popup) {
        if (popup) popup->SimpleSetting(IconMgr::GetIcon(id), ItemTexts::Name(id), ItemTexts::Description(id));
    });
}
