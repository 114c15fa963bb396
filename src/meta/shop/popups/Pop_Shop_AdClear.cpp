/*
 * Fills the popup from a shop entry with the number of beads and a description that contains the
 * entry's first count.
 */
#include "meta/shop/popups/Pop_Shop_AdClear.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "meta/shop/ItemTexts.h"

REGISTER_COMPONENT(Pop_Shop_AdClear);

void Pop_Shop_AdClear::Setting(const ShopData& entry) {
    const auto beads = std::ranges::find(entry.itemIDs, int{ItemID::Beads}, &ShopItemData::itemID);
    // An entry without beads leaves this label untouched.
    if (beads != entry.itemIDs.end()) text_Cnt->SetText(ItemTexts::Count(beads->number));
    text_Description->SetText(Format(DataMgr::GetString("_ad_package_item"), entry.FirstCount()));
}
