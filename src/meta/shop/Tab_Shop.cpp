/*
 * Lays shop entries out on the page's cells and turns taps into purchases, ads or explanations.
 * SettingUI is the one refill path: OnVisible, GoShop and the daily refresh action all run it, and
 * it draws on the shop table, the server's event and daily lists, and two ad entries built here. A
 * tapped cell calls back into BuyItem, directly or through a payment popup, and the cell's own
 * callback then hears the result. Scrolling shares the flag `gliding`, which silences MarkSection
 * while MoveScroll animates.
 */
#include "meta/shop/Tab_Shop.h"

#include <numbers>

#include "data/DataMgr.h"
#include "engine/widgets/layout/Layout.h"
#include "meta/capsule/Pop_Roulette.h"
#include "meta/shop/ShopPurchase.h"
#include "meta/shop/popups/Pop_ShopItemInfo.h"
#include "meta/shop/popups/Pop_ShopPackageInfo.h"
#include "meta/shop/popups/Pop_Shop_AdClear.h"
#include "meta/shop/popups/Pop_Shop_Art_PackageInfo.h"
#include "meta/shop/popups/Pop_Shop_Furniture_PackageInfo.h"
#include "state/UserInfo.h"
#include "ui/LobbyPage.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(Tab_Shop);

namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr float kOddsTooltipWidth = 500;

// A cell's index is its entry's id minus the first id of its group: gem entry 50003 goes to
// gem_Items[2]. Ids within a group must therefore follow the order of the cells in the template.
constexpr int kFirstGem = 50001;
constexpr int kFirstGold = 51001;
constexpr int kFirstBox = 52003;
constexpr int kFirstPackage = 54001;
constexpr int kFuzzetEntry = 56002;

constexpr ShopItemData kVoravaPerAd{ItemID::Vorava, 1000};
constexpr ShopItemData kFuzzetPerAd{ItemID::RedFuzzet, 2};

// These entries are built here and not looked up in the table. The AD currency makes the cell
// print "AD" for a price and makes BuyItem take the ad route.
ShopData AdEntry(int shopId, ShopItemData item) {
    ShopData entry;
    entry.shopID = shopId;
    entry.moneyID = ItemID::AD;
    entry.itemIDs = {item};
    return entry;
}

// An index outside the cells gives null, which SettingUI skips. A box entry 52001, for example,
// yields 52001 - 52003 = -2 and is not shown.
Tab_Shop_Item* CellAt(const Children<Tab_Shop_Item>& cells, int index) {
    return index >= 0 && index < cells.size() ? cells[index] : nullptr;
}

bool Holds(const Children<Tab_Shop_Item>& cells, const Tab_Shop_Item* cell) {
    for (const Tab_Shop_Item* held : cells) {
        if (held == cell) return true;
    }
    return false;
}

// Gives the entry to the next free cell; false when it is not in the table, or no cell is left.
bool FillNext(const Children<Tab_Shop_Item>& cells, int& filled, int shopId) {
    const ShopData* entry = DataMgr::tables.GetShopData(shopId);
    if (!entry || filled == cells.size()) return false;
    // `filled` advances only on success, so an id missing from the table leaves no gap: known,
    // unknown, known fill cells 0 and 1.
    cells[filled++]->Setting(*entry);
    return true;
}

// A time already past gives an empty text. That also blanks the event timer when no sale is
// active, because eventEndTime is then 0.
std::string RemainingText(int64_t ms) {
    return ms < 0 ? "" : DataMgr::GetString("_common_remain_time") + " : " + DataMgr::GetMilliSecondToTimeString(ms);
}

template <class Popup>
void Explain(const ShopData& entry) {
    Popup::Create([entry](Popup* popup) {
        if (popup) popup->Setting(entry);
    });
}

// The buy action of a cell whose purchase starts from a popup's button.
template <class Popup>
Tab_Shop_Item::BuyAction BuyThrough(Ref<Tab_Shop_Item> cell) {
    return [cell = std::move(cell)](const ShopData& entry, const Tab_Shop_Item::BuyResult& result) {
        Popup::Create([=](Popup* popup) {
            if (!popup) return;
            // The cell must know the popup before the player can pay, since the art package cell
            // closes it from OnBought.
            cell->SetPaymentPopup(popup);
            popup->Setting(entry, [=] { Tab_Shop::Instance->BuyItem(entry, result); });
        });
    };
}

}  // namespace

void Tab_Shop::OnLoad() {
    Instance = this;
    SetTouchEvents();
    Dispose();
    // Both toggles are set explicitly after a tap, so exactly one is lit even if the tapped one
    // was lit already.
    const auto jump = [this](Toggle& tapped, Toggle& other, Node* section) {
        tapped.onClick.Add(this, [this, &tapped, &other, section] {
            ScrollTo(section);
            tapped.SetIsOnWithoutNotify(true);
            other.SetIsOnWithoutNotify(false);
        });
    };
    jump(*gotoSaleBtn, *gotoGoodsBtn, eventShop);
    jump(*gotoGoodsBtn, *gotoSaleBtn, basicShop);
    scrollview->onValueChanged.Add(this, [this](Vec2) {
        if (!gliding) MarkSection();
    });
    btn_extention->onClick.Add(this, [this] { BasicShopExtention(false); });
    btn_yan->onClick.Add(this, [] {
        UIMgr::Instance->roulette->Open(Dim::None);
        UIMgr::Instance->statusBackGround->SetActive(true);
    });
    // A drag takes over from a running glide. The cancelled glide never reaches its last step, so
    // the flag is cleared here; otherwise MarkSection would stay silent.
    scrollview->onBeginDrag.Add(this, [this](const PointerEvent&) {
        smoothScroll.Cancel();
        gliding = false;
    });
    UserInfo::AddDailyRefreshAction("shop", WhileAlive(this, [this] { SettingUI(); }));
    // The pager's badge is due before the page has been seen.
    Timers::NextFrame(this, Pop_Roulette::RefreshAlarm);
}

// The loop gives every cell the direct purchase, then the two package cells get a popup in
// between. SetTouchEvent replaces both actions, so the loop has to come first.
void Tab_Shop::SetTouchEvents() {
    for (Tab_Shop_Item* cell : node->GetAllInChildren<Tab_Shop_Item>()) {
        cell->SetTouchEvent(ShowItemInfo, std::bind_front(&Tab_Shop::BuyItem, this));
    }
    furniture_package_Item->SetTouchEvent(ShowItemInfo,
                                          BuyThrough<Pop_Shop_Furniture_PackageInfo>(furniture_package_Item.Get()));
    artist_package_Item->SetTouchEvent(ShowItemInfo, BuyThrough<Pop_Shop_Art_PackageInfo>(artist_package_Item.Get()));
}

void Tab_Shop::OnVisible() {
    SettingUI();
    Lobby_TabPanel::OnVisible();
}

void Tab_Shop::OnNotVisible() {
    Lobby_TabPanel::OnNotVisible();
    timer.Cancel();
}

void Tab_Shop::Dispose() {
    for (Tab_Shop_Item* cell : node->GetAllInChildren<Tab_Shop_Item>()) cell->Dispose();
}

void Tab_Shop::SettingUI() {
    // The cells that the table places show only what it holds now. Event and daily cells beyond today's lists keep
    // what they showed before; those that were never filled stay hidden since the page was made.
    for (Tab_Shop_Item* cell : node->GetAllInChildren<Tab_Shop_Item>()) {
        if (!Holds(event_Items, cell) && !Holds(daily_Items, cell)) cell->Dispose();
    }
    // The ad cells are not in the table and were hidden by the loop above, so they are filled
    // separately.
    SettingAds();
    for (const auto& entry : DataMgr::shopDatas) {
        if (Tab_Shop_Item* cell = CellOf(*entry)) cell->Setting(*entry);
    }
    SettingEvents();
    SettingDaily();

    ShowRemainingTimes();
    // Cancelling first keeps a single ticker however often the page is refilled.
    timer.Cancel();
    timer = Timers::Every(this, 1, [this] { ShowRemainingTimes(); });
    Pop_Roulette::RefreshAlarm();
}

// The two single ids are tested before the group because they have cells of their own. Daily and
// event entries fall to the default and get null here; SettingEvents and SettingDaily place them
// from the server's lists.
Tab_Shop_Item* Tab_Shop::CellOf(const ShopData& entry) const {
    const int id = entry.shopID;
    if (id == ItemID::AdClear) return adClear_Item;
    if (id == kFuzzetEntry) return fuzzet_Items[0];
    switch (entry.Group()) {
        case ShopData::kGems: return CellAt(gem_Items, id - kFirstGem);
        case ShopData::kGold: return CellAt(gold_Items, id - kFirstGold);
        case ShopData::kBoxes: return CellAt(box_Items, id - kFirstBox);
        case ShopData::kPackages: return CellAt(package_Items, id - kFirstPackage);
        case ShopData::kFurniturePackages: return furniture_package_Item;
        case ShopData::kArtPackages: return artist_package_Item;
        default: return nullptr;
    }
}

// Also runs after an ad has been watched, so that the cells ask again whether ads are left. The
// shopID is the ad's id, which an AdCell hands to AdMgr.
void Tab_Shop::SettingAds() {
    goldAd->Setting(AdEntry(UserInfo::kVoravaAd, kVoravaPerAd));
    fuzzet_Items[1]->Setting(AdEntry(UserInfo::kRedPointAd, kFuzzetPerAd));
}

void Tab_Shop::SettingEvents() {
    const int today = UserInfo::nowDay();
    int filled = 0;
    eventEndTime = 0;
    for (const UserInfo::SerShopSellSchedule& sale : UserInfo::eventShop) {
        // Both ends count: a sale from day 118 to day 120 is active on all three days, and its end
        // time is asked for day 121. With several sales, the timer follows the last one that got a
        // cell.
        const bool isActive = sale.startDay <= today && today <= sale.endDay;
        if (isActive && FillNext(event_Items, filled, sale.id)) eventEndTime = UserInfo::GetEndTime(sale.endDay + 1);
    }
}

void Tab_Shop::SettingDaily() {
    int filled = 0;
    for (const UserInfo::SerShopDailyItem& goods : UserInfo::dailyShop) FillNext(daily_Items, filled, goods.id);
}

void Tab_Shop::ShowRemainingTimes() {
    text_EventTimer->SetText(RemainingText(eventEndTime - UserInfo::nowServerMs()));
    text_DailyTimer->SetText(RemainingText(UserInfo::nextDayRmainMs()));
}

void Tab_Shop::BasicShopExtention(bool open) {
    // The gold shelf's state stands for both shelves. If it is hidden, either value of `open`
    // unfolds them; if it is shown, only `open` keeps them so.
    const bool unfolded = open || !obj_GoldGid->ActiveSelf();
    obj_GoldGid->SetActive(unfolded);
    obj_GemShop->SetActive(unfolded);
    text_extention->SetKey(unfolded ? "_fold_in" : "_view_open");
}

// The shelves are unfolded before the refill and the scroll, because a hidden section has no
// useful position. An id without a section still refills the page and turns to it.
void Tab_Shop::GoShop(int id) {
    Node* section = nullptr;
    switch (id) {
        case ItemID::Vorava: section = obj_GoldGid; break;
        case ItemID::Beads: section = obj_GemShop; break;
        case ItemID::ArtPackage: section = packageShop; break;
        case ItemID::RedFuzzet: section = basicShop; break;
        default: break;
    }
    if (section && id != ItemID::RedFuzzet) BasicShopExtention(true);
    // Where a section lies is known only once the cells are filled.
    SettingUI();
    if (section) ScrollTo(section);
    Navigation::Current().GlideToPage(LobbyPage::Shop);
}

void Tab_Shop::ScrollTo(Node* section) {
    Node* content = scrollview->Content();
    // Cells may just have been shown or hidden, so the layout is rebuilt before positions are
    // read. With the content's top at 900 and the section's at 300, the scroll offset is 600.
    Layout::RebuildNow(content);
    MoveScroll(content->WorldRect().max.y - section->WorldRect().max.y, kScrollSeconds);
}

void Tab_Shop::MarkSection() {
    const Rect view = scrollview->Viewport()->WorldRect();
    // The line lies a third of the view below its top: top 900 and height 600 put it at 700, and
    // the goods button lights once the basicShop heading is at 700 or higher.
    const float line = view.max.y - view.Size().y / 3;
    const float limit = scrollview->Content()->Size().y - view.Size().y;
    // At the bottom the heading may be unable to rise as far as the line, so the end of the scroll
    // counts as goods, with one unit of tolerance. Content that fits the view has a limit of 0 or
    // less and counts as at the end too.
    const bool atEnd = scrollview->Content()->Position().y >= limit - 1;
    const bool goods = atEnd || basicShop->WorldRect().max.y >= line;
    gotoGoodsBtn->SetIsOnWithoutNotify(goods);
    gotoSaleBtn->SetIsOnWithoutNotify(!goods);
}

void Tab_Shop::MoveScroll(float y, float duration) {
    const float from = scrollview->Content()->Position().y;
    const float limit = scrollview->Content()->Size().y - scrollview->Viewport()->Size().y;
    // Content 2000 high in a view of 600 scrolls at most 1400, so a target of 1800 becomes 1400.
    // Taking the maximum with 0 last also covers content shorter than the view, whose limit is
    // negative.
    const float to = std::max(0.f, std::min(y, limit));
    const auto step = [=, this](float t) {
        // The sine starts fast and slows down at the end: at half the time, about 71% of the way
        // is done.
        scrollview->SetContentAnchoredPosition({0, Lerp(from, to, std::sin(t * std::numbers::pi_v<float> / 2))});
        if (t >= 1) {
            gliding = false;
            MarkSection();
        }
    };
    scrollview->StopMovement();
    smoothScroll.Cancel();
    // Set before the routine starts, so that a first step which already finishes the glide can
    // clear it for good.
    gliding = true;
    smoothScroll = Routine::Run(this, Animate(duration, step));
}

// For an ad the cell's result callback is dropped, so neither its bookkeeping nor OnBought runs;
// refilling the ad cells takes their place.
void Tab_Shop::BuyItem(const ShopData& entry, Tab_Shop_Item::BuyResult result) {
    if (entry.moneyID == ItemID::AD) {
        ShopPurchase::WatchAd(entry, WhileAlive(this, [this] { SettingAds(); }));
    } else {
        ShopPurchase::Buy(entry, std::move(result));
    }
}

void Tab_Shop::ShowItemInfo(const ShopData& entry) {
    // Furniture is recognised by the entry's own id before the group is looked at, so it opens the
    // item list whatever its group. Groups without a case below, such as gems and gold, explain
    // nothing.
    if (ItemKinds::IsFurniture(entry.shopID)) return Explain<Pop_ShopItemInfo>(entry);
    switch (entry.Group()) {
        case ShopData::kBoxes:
            return SystemUI::ShowTooltip(DataMgr::GetString(Format("_shop_item_{0}", entry.shopID)), {},
                                         kOddsTooltipWidth);
        case ShopData::kDaily:
        case ShopData::kEvents: return Explain<Pop_ShopItemInfo>(entry);
        case ShopData::kPackages: return Explain<Pop_ShopPackageInfo>(entry);
        case ShopData::kEntitlements:
            return entry.shopID == ItemID::BattlePass ? Explain<Pop_ShopItemInfo>(entry)
                                                      : Explain<Pop_Shop_AdClear>(entry);
        default: return;
    }
}
