// The cells of what is always on sale: the currencies, the reward boxes and the play points.
#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "meta/shop/cells/Tab_Shop_Item.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

namespace {

class Tab_Shop_Item_Gem : public Tab_Shop_Item {
    void ShowEntry() override {
        // The first-purchase mark shows while the count is 0. CountPurchase raises the count for
        // later fills, and OnBought hides the mark at once without waiting for one.
        obj_first->SetActive(UserInfo::GetShopBuyCount(shopData.shopID) <= 0);
        text_first->SetText(Format(DataMgr::GetString("_first_purchase"), shopData.FirstPurchaseBonus()));
    }
    Bookkeeper Bookkeeping() const override { return CountPurchase; }
    void OnBought() override { obj_first->SetActive(false); }

    Child<Node> obj_first{this, "obj_first"};
};

class Tab_Shop_Item_Gold : public Tab_Shop_Item {
    // Replaces the amount that Setting has just written, with separators: 12000 reads 12,000.
    void ShowEntry() override { text_cnt->SetText(Format("{0:#,0}", shopData.FirstCount())); }
};

// Adds nothing: amount, currency icon and price come from the base, and the cell can always be
// bought.
class Tab_Shop_Item_Box : public Tab_Shop_Item {};

class Tab_Shop_Item_Fuzzet : public Tab_Shop_Item {
    void ShowEntry() override {
        image_Item->SetSprite(IconMgr::GetShopIcon(shopData.GetItemImageID()));
        text_first->SetText(EntryText("_description"));
    }
};

}  // namespace

REGISTER_COMPONENT(Tab_Shop_Item_Gem);
REGISTER_COMPONENT(Tab_Shop_Item_Gold);
REGISTER_COMPONENT(Tab_Shop_Item_Box);
REGISTER_COMPONENT(Tab_Shop_Item_Fuzzet);
