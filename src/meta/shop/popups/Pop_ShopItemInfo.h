// Lists what an entry of a shop holds, one row an item.
#pragma once

#include "data/tables/ShopTables.h"
#include "meta/shop/popups/Shop_Furniture_Node.h"
#include "ui/PopupBase.h"

class Pop_ShopItemInfo : public PopupBase {
public:
    static void Create(std::function<void(Pop_ShopItemInfo*)> instanceCall) {
        PopupBase::Create("Pop_ShopItemInfo", std::move(instanceCall));
    }

    void Setting(const ShopData& entry);
    // One row without a count, for something that is no item.
    void SimpleSetting(const Sprite& icon, const std::string& name, const std::string& description);

private:
    void ShowRows(int count);

    Children<Shop_Furniture_Node> itemUIList{this, "itemUI"};
};
