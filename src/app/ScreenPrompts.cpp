/*
 * Turns requests from the player state into popups, toasts, banners, ads and shop visits. The
 * class holds no state; answers travel back through the callbacks that a caller hands in. What
 * becomes of a callback when there is nothing to show differs by method, so check that before
 * chaining prompts on it.
 */
#include "app/ScreenPrompts.h"

#include "meta/ads/AdMgr.h"
#include "meta/attendance/Pop_Attendance.h"
#include "meta/notices/Pop_Notice.h"
#include "meta/notices/Pop_Notice_Banner.h"
#include "meta/reward/Pop_Reward.h"
#include "meta/shop/Tab_Shop.h"
#include "ui/AddContent.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "userstage/gallery/Pop_Notice_Grandprix.h"

void ScreenPrompts::SetAlarm(const std::string& name, bool on) {
    if (UIMgr::Instance) UIMgr::Instance->SetAlarm(name, on);
}

void ScreenPrompts::ShowToast(const std::string& text, float seconds) {
    SystemUI::ShowToast(text, seconds);
}

// Only Ok is passed on as true; whatever else the popup answers arrives as false.
void ScreenPrompts::Ask(const std::string& title, const std::string& text, OnAnswer onAnswer) {
    SystemUI::ShowPopup({.buttonType = SystemPopup::Type::OkCancel, .title = title, .content = text},
                        [onAnswer](SystemPopup::Answer answer) { onAnswer(answer == SystemPopup::Answer::Ok); });
}

void ScreenPrompts::ShowBanner(int group) {
    Pop_Notice_Banner::Present(group);
}

void ScreenPrompts::ShowNotice(OnClose onClose) {
    Pop_Notice::Present(std::move(onClose));
}

// The first answer stands: a rewarded ad also skips as it closes, and a pending ad may still end after no ad was
// shown.
void ScreenPrompts::ShowRewardAd(const std::string& placement, OnAnswer onAnswer) {
    // The flag is shared, because the three callbacks below hold separate copies of answer and
    // must agree on whether one has been given.
    const auto answered = std::make_shared<bool>(false);
    const auto answer = [answered, onAnswer](bool watched) {
        // The flag is set before onAnswer runs. For example, an answer of true followed by false
        // as the ad closes calls onAnswer once, with true.
        if (!std::exchange(*answered, true)) onAnswer(watched);
    };
    AdMgr::ShowRewardAd(
        placement, [answer] { answer(true); }, [answer] { answer(false); }, [answer] { answer(false); });
}

void ScreenPrompts::ShowReward(const ItemContent& item, OnClose onClose) {
    // With no screen to show the reward on, onClose runs at once, so that whatever waits for it
    // goes on.
    if (!UIMgr::Instance) return onClose();
    UIMgr::Instance->reward->Open(item, true, false, std::move(onClose));
}

void ScreenPrompts::GoShop(int itemId) {
    // Without a shop this returns before closing anything, so the player's open popups stay.
    if (!Tab_Shop::Instance) return;
    UIMgr::Instance->ClosePopupAll();
    if (AddContent* page = UIMgr::Instance->GetActiveAddContent<AddContent>()) page->Close();
    Tab_Shop::Instance->GoShop(itemId);
}

void ScreenPrompts::ShowAttendance() {
    Pop_Attendance::Present();
}

void ScreenPrompts::ShowGrandprixNotice(OnClose onClose) {
    Pop_Notice_Grandprix::Create([onClose](Pop_Notice_Grandprix* notice) {
        // A null notice means that none was made, and the caller is told at once; otherwise the
        // notice keeps the callback for its own closing.
        if (!notice) return Call(onClose);
        notice->onClose = onClose;
    });
}
