/*
 * Leads from a small menu to the lobby's popups. Buttons connected through Offer close the menu
 * before they act, while notices, help and banners open first and close it afterwards. OnOpen
 * slides the menu in from the resting place that OnLoad has noted.
 */
#include "meta/settings/Pop_SubMenu.h"

#include "meta/friends/Pop_Friends.h"
#include "meta/mail/Pop_Mail.h"
#include "meta/notices/Pop_Banner.h"
#include "meta/notices/Pop_Notice.h"
#include "meta/settings/Pop_Setting.h"
#include "state/PlayerPrompts.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_GraphicTuto.h"

REGISTER_COMPONENT(Pop_SubMenu);

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideHeight = 10;

void OpenFriends() {
    // Friends and settings replace whatever popups are open, whereas mail opens without closing
    // them.
    UIMgr::Instance->ClosePopupAll();
    UIMgr::Instance->friends->Open();
    UIMgr::Instance->SetAlarm("friends", false);
}

void OpenSettings() {
    UIMgr::Instance->ClosePopupAll();
    UIMgr::Instance->option->Open();
}

void OpenMail() {
    UIMgr::Instance->mail->Open();
    UIMgr::Instance->SetAlarm("mail", false);
}

void OpenHelp() {
    Pop_GraphicTuto::Present(
        UserInfo::StageModeReturn("Pop_Help_Stage_All", "Pop_Help_ItemStage_All", "Pop_Help_LineStage"));
}

}  // namespace

void Pop_SubMenu::OnLoad() {
    // Noted once, before the first slide. Read during a slide, it would take a shifted height for
    // the resting place.
    originPos = background->Position();
    Offer(*btnFriends, OpenFriends);
    Offer(*btnSetting, OpenSettings);
    Offer(*btnMail, OpenMail);
    Offer(*btnAttendence, [] { PlayerPrompts::Current().ShowAttendance(); });
    // These stay open until what they lead to is there.
    const Action close = WhileAlive(this, [this] { Close(); });
    btnNotice->onClick.Add(this, [close] { Pop_Notice::Create([close](Pop_Notice*) { close(); }); });
    btnHelp->onClick.Add(this, [close] {
        OpenHelp();
        close();
    });
    btnBanner->onClick.Add(this, [close] { Pop_Banner::Create([close](Pop_Banner*) { close(); }); });
}

void Pop_SubMenu::Offer(Button& button, Action action) {
    button.onClick.Add(this, [this, action = std::move(action)] {
        // Closing comes first so that the menu is out of the way when the action opens its own
        // popup.
        Close();
        action();
    });
}

void Pop_SubMenu::OnOpen() {
    Start(Animate(kSlideSeconds, [this](float progress) {
        // Halfway through, the menu is 5 from its resting height and half opaque. At progress 1
        // both terms end exactly, at the original height and fully opaque.
        background->SetY(originPos.y + kSlideHeight * (1 - progress));
        background->alpha = progress;
    }));
}
