/*
 * Fills a fixed set of rows with the items of an entry, or a single row with given texts. Both
 * ways go through ShowRows first, which hides the rows not needed.
 */
#include "meta/shop/popups/Pop_ShopItemInfo.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/text/Format.h"

REGISTER_COMPONENT(Pop_ShopItemInfo);

void Pop_ShopItemInfo::Setting(const ShopData& entry) {
    // The template's rows set the limit: seven items on five rows show the first five.
    const int count = std::min(static_cast<int>(entry.itemIDs.size()), itemUIList.size());
    ShowRows(count);
    for (int i = 0; i < count; ++i) {
        const auto [id, number] = entry.itemIDs[i];
        Shop_Furniture_Node& row = *itemUIList[i];
        row.SetContent(id, number);
        if (const FurnitureData* furniture = DataMgr::GetFurnitureData(id)) {
            const std::string rateKey = Format("_yarn_rate_{0}", TKUtility::FurnitureRateToIndex(furniture->rate));
            // SetContent has to run first, because the description it wrote is read back here and
            // put behind the rarity in brackets.
            row.itemDesc->SetText(
                Format("[{0}{1}] {2}", DataMgr::GetString(rateKey), DataMgr::GetString("_rate"), row.itemDesc->Text()));
        }
    }
}

void Pop_ShopItemInfo::SimpleSetting(const Sprite& icon, const std::string& name, const std::string& description) {
    ShowRows(1);
    itemUIList[0]->Show(icon, name, description, "");
}

void Pop_ShopItemInfo::ShowRows(int count) {
    for (int i = 0; i < itemUIList.size(); ++i) itemUIList[i]->SetActive(i < count);
}
