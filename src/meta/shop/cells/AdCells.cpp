// The cells that are paid by watching an ad. Once the day's ads are used up, they count down to the next day.
#include "data/DataMgr.h"
#include "engine/time/Timers.h"
#include "meta/ads/AdMgr.h"
#include "meta/shop/cells/Tab_Shop_Item.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

namespace {

// The base class picks EnableItem or DisableItem from IsAvailable at every Setting. Both share
// text_first, which holds the description or the countdown.
class AdCell : public Tab_Shop_Item {
protected:
    void EnableItem() override {
        Tab_Shop_Item::EnableItem();
        // A countdown left running would overwrite the description a second later.
        timer.Cancel();
        text_first->SetText(EntryText("_description"));
    }

    void DisableItem() override {
        Tab_Shop_Item::DisableItem();
        const auto tick = [this] {
            text_first->SetText(DataMgr::GetMilliSecondToTimeString(UserInfo::nextDayRmainMs()));
        };
        // The first tick is made by hand, or the old text would stand for a second until the timer
        // fires.
        tick();
        timer.Cancel();
        timer = Timers::Every(this, 1, tick);
    }

private:
    bool IsAvailable() const override { return AdMgr::AdMaxChek(shopData.shopID); }
    std::string UnavailableText() const override { return DataMgr::GetString("_ad_completed"); }

    Subscription timer;
};

class Tab_Shop_Item_Ad_Fuzzet : public AdCell {
    void ShowEntry() override { image_Item->SetSprite(IconMgr::GetShopIcon(shopData.GetItemImageID())); }
};

class Tab_Shop_Item_Ad_Gold : public AdCell {
    void DisableItem() override {
        // The base call starts the countdown and puts the completed text in the price label; only
        // the amount is blanked here.
        AdCell::DisableItem();
        text_cnt->SetText("");
    }
};

}  // namespace

REGISTER_COMPONENT(Tab_Shop_Item_Ad_Fuzzet);
REGISTER_COMPONENT(Tab_Shop_Item_Ad_Gold);
