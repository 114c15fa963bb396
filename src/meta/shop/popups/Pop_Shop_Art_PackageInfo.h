// Explains and sells the artist package.
#pragma once

#include "data/tables/ShopTables.h"
#include "meta/shop/popups/ShopBuyButton.h"
#include "ui/PopupBase.h"

// Create opens the popup under a name that differs from the class's own, and Setting then passes
// entry and purchase to the buy button.
class Pop_Shop_Art_PackageInfo : public PopupBase {
public:
    static void Create(std::function<void(Pop_Shop_Art_PackageInfo*)> instanceCall) {
        PopupBase::Create("Pop_ShopArtPackageInfo", std::move(instanceCall));
    }

    void Setting(const ShopData& entry, Action buyAction);

private:
    Child<ShopBuyButton> btnBuy{this, "btnBuy"};
};
