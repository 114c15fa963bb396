// The cells that the server's schedules fill: the day's goods and the event offers.
#include "data/ItemKinds.h"
#include "meta/shop/ItemTexts.h"
#include "meta/shop/cells/Tab_Shop_Item.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

namespace {

class Tab_Shop_Item_Daily : public Tab_Shop_Item {
    void ShowEntry() override {
        image_Item->SetSprite(IconMgr::GetIcon(shopData.GetItemImageID()));
        text_first->SetText(ItemTexts::Name(shopData.GetItemImageID()));
    }
    bool IsAvailable() const override {
        // An entry that is no longer on the day's list gives null and counts as sold out, as does
        // one with a count of 1 or more.
        const UserInfo::SerShopDailyItem* today = UserInfo::DailyInfo(shopData.shopID);
        return today && today->cnt <= 0;
    }
    Bookkeeper Bookkeeping() const override {
        // A lambda without captures converts to the plain function pointer that Bookkeeper is, so
        // it cannot depend on the cell still existing.
        return [](int id) { UserInfo::AddShopDailyItem(id, 1); };
    }
    void OnBought() override { DisableItem(); }
};

class Tab_Shop_Item_Event : public Tab_Shop_Item {
    void ShowEntry() override {
        const int id = shopData.shopID;
        // A furniture piece is sold under its own id, so icon and name come from shopID. Other
        // offers take the icon of their item and the text of their entry.
        const bool isFurniture = ItemKinds::IsFurniture(id);
        image_Item->SetSprite(isFurniture ? IconMgr::GetIcon(id) : IconMgr::GetShopIcon(shopData.GetItemImageID()));
        text_first->SetText(isFurniture ? ItemTexts::Name(id) : EntryText());
        itemBackground->SetActive(!isFurniture);
        furnitureBackground->SetActive(isFurniture);
        eventObj->SetActive(shopData.isEvent);

        const std::vector<ShopItemData>& items = shopData.itemIDs;
        // Two items show their counts in two labels of their own, and the single amount is hidden.
        // Each branch sets all three labels, because a cell can be given a different kind of offer
        // later. Items beyond the second are not counted here.
        const bool isPair = items.size() >= 2;
        text_cnt->SetActive(!isPair);
        text_cnt01->SetText(isPair ? ItemTexts::Count(items[0].number) : "");
        text_cnt02->SetText(isPair ? ItemTexts::Count(items[1].number) : "");
    }
    bool IsAvailable() const override {
        // The battle pass goes by ownership in the current season, not by the purchase count.
        // Other offers run out only if they are once-only: a count of 1 disables those and leaves
        // the rest on sale.
        if (shopData.shopID == ItemID::BattlePass) return !UserInfo::seasonInfo().ownedpass();
        return !isOnceOnly || UserInfo::GetShopBuyCount(shopData.shopID) < 1;
    }
    Bookkeeper Bookkeeping() const override { return CountPurchase; }
    void OnBought() override { DisableItem(); }

    Child<Node> itemBackground{this, "itemBackground"};
    Child<Node> furnitureBackground{this, "furnitureBackground"};
    Child<Node> eventObj{this, "eventObj"};
    Child<Label> text_cnt01{this, "text_cnt01"};
    Child<Label> text_cnt02{this, "text_cnt02"};
};

}  // namespace

REGISTER_COMPONENT(Tab_Shop_Item_Daily);
REGISTER_COMPONENT(Tab_Shop_Item_Event);
