/*
 * Shows a price beside its currency icon and runs the given purchase on a click.
 */
#include "meta/shop/popups/ShopBuyButton.h"

#include "engine/text/Format.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(ShopBuyButton);

void ShopBuyButton::Offer(const ShopData& entry, Action buyAction) {
    imgPrice->SetSprite(IconMgr::GetSmallIcon(entry.moneyID));
    // Groups thousands, so 12000 shows as 12,000.
    txtPrice->SetText(Format("{0:#,0}", entry.price));
    button->onClick.Set(this, [buyAction = std::move(buyAction)] { Call(buyAction); });
}
