/*
 * Connects the controls once in OnLoad and fills them from UserInfo in Setting, which runs again
 * whenever something shown may have changed. Sound and vibration change the local data at once and
 * reach storage in OnDisable. Push consents go through PushConsent instead, which asks the server
 * first.
 */
#include "meta/settings/Pop_Setting.h"

#include "data/DataMgr.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "meta/account/Pop_NameChange.h"
#include "meta/account/WebPages.h"
#include "meta/settings/Pop_AccountLink.h"
#include "meta/settings/Pop_Language.h"
#include "meta/settings/PushConsent.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(Pop_Setting);

namespace {

// The same page under two numbers: one for Korean, one for every other language.
struct Page {
    int korean;
    int worldwide;
};
constexpr Page kPrivacy{WebPages::kPrivacy, 1763};
constexpr Page kTermsOfUse{2080, 2085};
constexpr Page kHelp{1730, 1730};
constexpr Page kEnquiry{92, 1776};

Action Opener(Page page) {
    // The language is read at the tap, not when the button is connected.
    return [page] { WebPages::Visit(DataMgr::GetLngIdx() == Language::Korean ? page.korean : page.worldwide); };
}

void CopyId() {
    Desktop& desktop = Device::GetDesktop();
    desktop.SetClipboard(UserInfo::ID());
    // The clipboard is read back, so success is told only when the id really is in it.
    if (desktop.Clipboard() == UserInfo::ID()) SystemUI::ShowToast(DataMgr::GetString("_copy_success"));
}

}  // namespace

void Pop_Setting::OnLoad() {
    btn_privacy->onClick.Add(this, Opener(kPrivacy));
    btn_use_of->onClick.Add(this, Opener(kTermsOfUse));
    btn_help->onClick.Add(this, Opener(kHelp));
    btn_enquiry->onClick.Add(this, Opener(kEnquiry));
    btn_language->onClick.Add(this, [] { Pop_Language::Create(); });
    btn_link->onClick.Add(this, [] { Pop_AccountLink::Create(); });
    btn_copy->onClick.Add(this, CopyId);
    btn_change_name->onClick.Add(this, &Pop_Setting::ChangeName);
    btn_delete_account->onClick.Add(this, DeleteAccount);

    vibrate_On->onValueChanged.Add(this, [](bool isOn) {
        UserInfo::localData.vibration = isOn;
        UserInfo::localData.Apply();
    });
    // Run when a consent change has settled either way. After a failure it puts the toggle back to
    // the stored value, and WhileAlive covers a popup that has gone by then.
    const Action redraw = WhileAlive(this, [this] { Setting(); });
    tggNnws_On->onValueChanged.Add(this, [redraw](bool isOn) { PushConsent::Change(PushConsent::News, isOn, redraw); });
    tggAd_On->onValueChanged.Add(this, [redraw](bool isOn) { PushConsent::Change(PushConsent::Ads, isOn, redraw); });
}

void Pop_Setting::Setting() {
    // Must be a reference: the sliders keep writing to the volumes passed to Edit long after this
    // method has returned.
    LocalData& settings = UserInfo::localData;
    bgm->Edit(settings.bgmVolume);
    sfx->Edit(settings.sfxVolume);
    vibrate_On->SetIsOnWithoutNotify(settings.vibration);
    // Without notice, because a notified change would send a consent request each time the popup
    // is filled.
    tggNnws_On->SetIsOnWithoutNotify(settings.newsNotice);
    tggAd_On->SetIsOnWithoutNotify(settings.adsNotice);

    text_UserName->SetText(DataMgr::GetString("_setting_name") + UserInfo::Name());
    text_UId->SetText("UUID : " + UserInfo::ID());
    text_Ver->SetText("Ver : " + Device::Info().appVersion);
    // Renaming comes with the season's pass and is open until it has been used.
    const bool mayRename = UserInfo::seasonInfo().ownedpass() && !UserInfo::seasonInfo().changenameuse();
    btn_change_name->SetInteractable(mayRename);
    btn_change_name->ShowGrey(!mayRename);
}

// Also when the game ends while the popup is open.
void Pop_Setting::OnDisable() {
    UserInfo::SaveLocalData();
}

void Pop_Setting::ChangeName() {
    // The popup may be gone when the new name arrives, so the callback holds a Ref and checks it.
    Pop_NameChange::Create([self = Ref(this)](Pop_NameChange* popup) {
        if (popup)
            popup->RegAnswer([self](const std::string&) {
                if (self) self->Setting();
            });
    });
}

void Pop_Setting::DeleteAccount() {
    SystemUI::Confirm(DataMgr::GetString("_account_delete_msg"), [] {
        Request(NWMgr::senderM->DeleteAccount()).Then([](const OneMessage&) {
            SystemUI::ShowPopup(DataMgr::GetString("_account_delete_done"), SystemPopup::Type::Ok,
                                [](SystemPopup::Answer) {
                                    // LogOut comes first because it asks UserInfo whether the
                                    // account is linked, and the account's data is deleted only
                                    // after that.
                                    Pop_AccountLink::LogOut();
                                    UserInfo::DeleteAccountData();
                                });
        });
    });
}
