// A cell of the shop page: it shows one entry, and passes taps on to the page. The kinds that derive from it stand in
// the files beside this one, and only templates name them.
#pragma once

#include <string>

#include "data/tables/ShopTables.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

class Tab_Shop_Item : public Component {
public:
    using BuyResult = std::function<void(bool isBuy)>;
    using InfoAction = std::function<void(const ShopData& entry)>;
    using BuyAction = std::function<void(const ShopData& entry, BuyResult result)>;

    void SetTouchEvent(InfoAction info, BuyAction buy);
    void SetPaymentPopup(PopupBase* popup) { paymentPopup = popup; }

    void Setting(const ShopData& entry);
    // Shows anew whether the entry can be bought.
    void Setting();
    // Hides the cell until it is given an entry again.
    void Dispose();

protected:
    void OnLoad() override;

    // What each kind adds to the amount and the price.
    virtual void ShowEntry() {}
    virtual bool IsAvailable() const { return true; }
    virtual void EnableItem();
    virtual void DisableItem();
    virtual void OnBought() {}
    // What stands in place of the price while the cell is disabled.
    virtual std::string UnavailableText() const;

    // The text "_shop_item_ID" with a suffix.
    std::string EntryText(std::string_view suffix = "") const;

    // Notes a purchase in the player state, whether or not the cell is still there by then.
    using Bookkeeper = void (*)(int shopId);
    virtual Bookkeeper Bookkeeping() const { return nullptr; }
    static void CountPurchase(int shopId);

    Child<Button> btn_Item{this, "."};
    Child<Image> image_Item{this, "image_Item"};
    Child<Label> text_cnt{this, "text_cnt"};
    Child<Label> text_first{this, "text_first"};
    Child<Image> image_moneyID{this, "image_moneyID"};
    Child<Label> text_price{this, "text_price"};

    ShopData shopData;
    bool isOnceOnly = false;
    Ref<PopupBase> paymentPopup;

private:
    void Buy();
    void SetAvailable(bool available);

    OptionalChild<Button> btn_into{this, "btn_into"};
    Child<Image> pricePlate{this, "pricePlate"};
    InfoAction infoTouch;
    BuyAction itemTouch;
};
