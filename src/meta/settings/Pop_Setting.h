// The lobby's settings: sound, vibration, push consents, the operator's pages, the language and the account.
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "meta/settings/VolumeSetting.h"
#include "ui/PopupBase.h"

// Controls hold no settings of their own: they show what UserInfo holds, and Setting() copies it
// into them. It must stay repeatable, since a rename or a settled push consent calls it again
// while the popup is open.
class Pop_Setting : public PopupBase {
public:
    // Shows the current settings in every control.
    void Setting();
    // Asks first.
    static void DeleteAccount();

private:
    void OnLoad() override;
    void OnOpen() override { Setting(); }
    // Saves the local data, which the sliders and the vibration toggle change only in memory.
    void OnDisable() override;
    void ChangeName();

    // This and `sfx` edit their volumes in UserInfo::localData directly.
    Child<VolumeSetting> bgm{this, "bgm"};
    Child<VolumeSetting> sfx{this, "sfx"};
    Child<Toggle> vibrate_On{this, "vibrate_On"};
    // Like `tggAd_On`, may flip back after a tap if the server does not take the change.
    Child<Toggle> tggNnws_On{this, "tggNnws_On"};
    Child<Toggle> tggAd_On{this, "tggAd_On"};
    Child<Button> btn_language{this, "btn_language"};
    Child<Button> btn_link{this, "btn_link"};
    Child<Button> btn_privacy{this, "btn_privacy"};
    Child<Button> btn_use_of{this, "btn_use_of"};
    Child<Button> btn_help{this, "btn_help"};
    Child<Button> btn_enquiry{this, "btn_enquiry"};
    Child<Button> btn_copy{this, "btn_copy"};
    Child<Button> btn_change_name{this, "btn_change_name"};
    Child<Button> btn_delete_account{this, "btn_delete_account"};
    Child<Label> text_UserName{this, "text_UserName"};
    Child<Label> text_UId{this, "text_UId"};
    Child<Label> text_Ver{this, "text_Ver"};
};
