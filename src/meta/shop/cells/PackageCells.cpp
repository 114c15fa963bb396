// The cells of the packages: for thirty days, without ads, of furniture and for artists.
#include "data/DataMgr.h"
#include "meta/shop/cells/Tab_Shop_Item.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"

namespace {

class Tab_Shop_Item_Package : public Tab_Shop_Item {
    // With end day 130, day 128 gives 2: the cell is disabled and shows the 2 with the remaining
    // text. On day 130 the result is 0 and the package can be bought again.
    int DaysLeft() const { return UserInfo::GetShopEndDay(shopData.shopID) - UserInfo::nowDay(); }

    void ShowEntry() override {
        image_Item->SetSprite(IconMgr::GetShopIcon(shopData.GetItemImageID()));
        text_cnt->SetText(EntryText());
        text_first->SetText(EntryText("_bouns"));
    }
    bool IsAvailable() const override { return DaysLeft() <= 0; }
    std::string UnavailableText() const override {
        return Format("{0} {1}", DaysLeft(), DataMgr::GetString("_common_remain"));
    }
    // Buy runs this before OnBought. The new end day is thus stored by the time DisableItem asks
    // UnavailableText for the days left.
    Bookkeeper Bookkeeping() const override {
        return
            [](int id) { UserInfo::AddShopBuyInfo(id, 1, UserInfo::nowDay() + ShopData::kPackageDaysAfterPurchase); };
    }
    void OnBought() override { DisableItem(); }
};

class Tab_Shop_Item_AdClear : public Tab_Shop_Item {
    // Ownership is read from the item count under the entry's id, so this kind keeps no purchase
    // record of its own.
    bool IsAvailable() const override { return UserInfo::GetItemCnt(shopData.shopID) == 0; }
    void OnBought() override { DisableItem(); }
};

class Tab_Shop_Item_Furniture_Package : public Tab_Shop_Item {
    void ShowEntry() override { image_Item->SetSprite(IconMgr::GetShopPackageIcon("ic_furniture_package")); }
    bool IsAvailable() const override { return UserInfo::GetItemCnt(shopData.shopID) == 0; }
    void OnBought() override { SystemUI::Log("Furniture Package Buy"); }
};

// Its purchase starts from a popup, which BuyThrough hands over with SetPaymentPopup. Availability
// is read under the fixed id ArtPackage, not under the entry's own.
class Tab_Shop_Item_Art_Package : public Tab_Shop_Item {
    void ShowEntry() override { image_Item->SetSprite(IconMgr::GetShopPackageIcon("ic_art_package")); }
    bool IsAvailable() const override { return UserInfo::GetShopBuyCount(ItemID::ArtPackage) < 1; }
    void OnBought() override {
        DisableItem();
        // The popup may be gone by the time the result arrives, hence the test.
        if (paymentPopup) paymentPopup->Close();
    }
};

}  // namespace

REGISTER_COMPONENT(Tab_Shop_Item_Package);
REGISTER_COMPONENT(Tab_Shop_Item_AdClear);
REGISTER_COMPONENT(Tab_Shop_Item_Furniture_Package);
REGISTER_COMPONENT(Tab_Shop_Item_Art_Package);
