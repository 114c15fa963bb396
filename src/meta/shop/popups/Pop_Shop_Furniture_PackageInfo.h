// Lists and sells the furniture package.
#pragma once

#include "data/tables/ShopTables.h"
#include "engine/widgets/ListView.h"
#include "meta/shop/popups/ShopBuyButton.h"
#include "ui/PopupBase.h"

// Create opens the popup by name, and Setting must follow to fill it: the button gets the price
// and the purchase, and the list view asks for its rows by index.
class Pop_Shop_Furniture_PackageInfo : public PopupBase {
public:
    static void Create(std::function<void(Pop_Shop_Furniture_PackageInfo*)> instanceCall) {
        PopupBase::Create("Pop_ShopFurniturePackageInfo", std::move(instanceCall));
    }

    void Setting(const ShopData& entry, Action buyAction);

private:
    Child<Image> packageImage{this, "packageImage"};
    Child<ShopBuyButton> btnBuy{this, "btnBuy"};
    Child<ListView> scrollView{this, "scrollView"};
};
