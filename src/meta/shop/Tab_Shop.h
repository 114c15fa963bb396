// The shop page of the lobby. It lays the shop table and the server's offers out on the cells of its template.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "meta/shop/cells/Tab_Shop_Item.h"
#include "ui/Lobby_TabPanel.h"

class Tab_Shop : public Lobby_TabPanel {
public:
    static inline Ref<Tab_Shop> Instance;

    void OnVisible() override;
    void OnNotVisible() override;

    // Turns to this page, and scrolls to the section that sells the item if there is one.
    void GoShop(int id);

    void SettingUI();
    // Toggles the currency shelves; with `open`, only unfolds them.
    void BasicShopExtention(bool open);
    void MoveScroll(float y, float duration);

    void BuyItem(const ShopData& entry, Tab_Shop_Item::BuyResult result);
    static void ShowItemInfo(const ShopData& entry);

private:
    void OnLoad() override;
    void SetTouchEvents();
    void Dispose();

    Tab_Shop_Item* CellOf(const ShopData& entry) const;
    void SettingAds();
    void SettingEvents();
    void SettingDaily();
    void ShowRemainingTimes();
    void ScrollTo(Node* section);
    // Lights the jump button of the part of the shop in view: the supplies from their heading on, and above them the
    // offers, with the sections that follow the offers, so that one is always lit.
    void MarkSection();

    Child<Button> btn_yan{this, "btn_yan"};
    Child<Tab_Shop_Item> adClear_Item{this, "adClear_Item"};
    Child<Tab_Shop_Item> furniture_package_Item{this, "furniture_package_Item"};
    Child<Tab_Shop_Item> artist_package_Item{this, "artist_package_Item"};
    Child<Tab_Shop_Item> goldAd{this, "goldAd"};
    Children<Tab_Shop_Item> event_Items{this, "event_Items"};
    Children<Tab_Shop_Item> package_Items{this, "package_Items"};
    Children<Tab_Shop_Item> fuzzet_Items{this, "fuzzet_Items"};
    Children<Tab_Shop_Item> daily_Items{this, "daily_Items"};
    Children<Tab_Shop_Item> box_Items{this, "box_Items"};
    Children<Tab_Shop_Item> gold_Items{this, "gold_Items"};
    Children<Tab_Shop_Item> gem_Items{this, "gem_Items"};
    Child<Label> text_EventTimer{this, "text_EventTimer"};
    Child<Label> text_DailyTimer{this, "text_DailyTimer"};
    Child<Node> packageShop{this, "packageShop"};
    Child<Node> eventShop{this, "eventShop"};
    Child<Node> basicShop{this, "basicShop"};
    Child<Node> obj_GoldGid{this, "obj_GoldGid"};
    Child<Node> obj_GemShop{this, "obj_GemShop"};
    Child<Button> btn_extention{this, "btn_extention"};
    Child<Label> text_extention{this, "text_extention"};
    Child<Toggle> gotoSaleBtn{this, "gotoSaleBtn"};
    Child<Toggle> gotoGoodsBtn{this, "gotoGoodsBtn"};
    Child<ScrollView> scrollview{this, "scrollview"};

    int64_t eventEndTime = 0;
    Subscription timer;
    Subscription smoothScroll;
    bool gliding = false;  // the jump buttons keep what the glide aims at until it ends
};
