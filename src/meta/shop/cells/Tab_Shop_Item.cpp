/*
 * Shows one shop entry and reports taps through two callbacks that the page installs with
 * SetTouchEvent. Setting stores the entry, writes the common labels, lets the derived kind add its
 * own through ShowEntry, and then enables or disables the cell by IsAvailable. A tap on the cell
 * runs Buy, whose callback first books the purchase and then updates the cell.
 */
#include "meta/shop/cells/Tab_Shop_Item.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "meta/shop/ItemTexts.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

void Tab_Shop_Item::OnLoad() {
    btn_Item->onClick.Add(this, &Tab_Shop_Item::Buy);
    if (btn_into) btn_into->onClick.Add(this, [this] { Call(infoTouch, shopData); });
}

void Tab_Shop_Item::SetTouchEvent(InfoAction info, BuyAction buy) {
    infoTouch = std::move(info);
    itemTouch = std::move(buy);
}

void Tab_Shop_Item::Setting(const ShopData& entry) {
    // The entry is stored first because ShowEntry and IsAvailable read it from the member.
    // ShowEntry comes after the common labels, so a kind can replace the amount.
    shopData = entry;
    isOnceOnly = entry.IsOnceOnly();
    SetActive(true);
    text_cnt->SetText(ItemTexts::Count(entry.FirstCount()));
    image_moneyID->SetSprite(IconMgr::GetSmallIcon(entry.moneyID));
    ShowEntry();
    Setting();
}

void Tab_Shop_Item::Setting() {
    IsAvailable() ? EnableItem() : DisableItem();
}

void Tab_Shop_Item::Dispose() {
    SetActive(false);
}

void Tab_Shop_Item::EnableItem() {
    SetAvailable(true);
    text_price->SetText(shopData.moneyID == ItemID::AD ? "AD" : Format("{0:#,0}", shopData.price));
}

void Tab_Shop_Item::DisableItem() {
    SetAvailable(false);
    text_price->SetText(UnavailableText());
}

std::string Tab_Shop_Item::UnavailableText() const {
    return DataMgr::GetString("_soldout");
}

std::string Tab_Shop_Item::EntryText(std::string_view suffix) const {
    return DataMgr::GetString(fmt::format("_shop_item_{}{}", shopData.shopID, suffix));
}

void Tab_Shop_Item::CountPurchase(int shopId) {
    UserInfo::AddShopBuyInfo(shopId, 1, 0);
}

void Tab_Shop_Item::Buy() {
    // The id and the bookkeeper are copied now, so a purchase is recorded under the entry that was
    // tapped, even if the cell has since been refilled or destroyed.
    Call(itemTouch, shopData, [self = Ref(this), id = shopData.shopID, book = Bookkeeping()](bool isBuy) {
        if (!isBuy) return;
        if (book) book(id);
        // The day may have turned in the meantime, and given the cell another entry.
        if (self && self->shopData.shopID == id) self->OnBought();
    });
}

void Tab_Shop_Item::SetAvailable(bool available) {
    btn_Item->SetInteractable(available);
    // One material greys the item, the price plate and the background together. The currency icon
    // is hidden instead, since the price label then holds a text and no amount.
    image_Item->material = pricePlate->material = node->Get<Image>()->material = Material::GreyIf(!available);
    image_moneyID->SetActive(available);
}
