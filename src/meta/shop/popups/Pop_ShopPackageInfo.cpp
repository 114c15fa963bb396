/*
 * Shows a package's icon, name and description, then one image and text for each item as far as
 * the template has images.
 */
#include "meta/shop/popups/Pop_ShopPackageInfo.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(Pop_ShopPackageInfo);

void Pop_ShopPackageInfo::Setting(const ShopData& entry) {
    image_item->SetSprite(IconMgr::GetShopIcon(entry.GetItemImageID()));
    text_Name->SetKey(Format("_shop_item_{0}", entry.shopID));
    text_Description->SetKey(Format("_shop_item_{0}_description", entry.shopID));
    for (int i = 0; i < itemImages.size() && i < std::ssize(entry.itemIDs); ++i) {
        const auto [id, number] = entry.itemIDs[i];
        itemImages[i]->SetSprite(IconMgr::GetIcon(id));
        // Text keys count from 1: the first item of 54001 uses "_shop_package_54001_1", with its
        // number filled in. The loop is bounded by itemImages, so the template needs a text for
        // each image.
        itemTexts[i]->SetText(Format(DataMgr::GetString(Format("_shop_package_{0}_{1}", entry.shopID, i + 1)), number));
    }
}
