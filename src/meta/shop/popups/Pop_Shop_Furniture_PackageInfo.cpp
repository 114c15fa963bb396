/*
 * Sets the package's picture, its offer and a scrolling list with one row for each item.
 */
#include "meta/shop/popups/Pop_Shop_Furniture_PackageInfo.h"

#include "meta/shop/popups/Shop_Furniture_Node.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(Pop_Shop_Furniture_PackageInfo);

void Pop_Shop_Furniture_PackageInfo::Setting(const ShopData& entry, Action buyAction) {
    packageImage->SetSprite(IconMgr::GetShopPackageIcon("ic_furniture_package_popup"));
    btnBuy->Offer(entry, std::move(buyAction));
    // The callback outlives this call, so it owns a copy of the items instead of a reference to
    // the entry.
    scrollView->onReload.Set(this, [items = entry.itemIDs](ListItem& row) {
        const auto [id, number] = items.at(row.Index());
        row.node->Get<Shop_Furniture_Node>()->SetContent(id, number);
    });
    scrollView->Setup(static_cast<int>(entry.itemIDs.size()));
    scrollView->ScrollToStart();
}
