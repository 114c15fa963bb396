/*
 * Hands the shop entry and the purchase callback to the buy button.
 */
#include "meta/shop/popups/Pop_Shop_Art_PackageInfo.h"

REGISTER_COMPONENT(Pop_Shop_Art_PackageInfo);

void Pop_Shop_Art_PackageInfo::Setting(const ShopData& entry, Action buyAction) {
    btnBuy->Offer(entry, std::move(buyAction));
}
