// The title's consent popup: the terms and the privacy policy must be accepted, the two kinds of push message may be.
#pragma once

#include <string_view>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/PopupBase.h"

class Pop_Terms : public PopupBase {
public:
    // The callback runs once the server has confirmed the consents. Until it has, the popup comes back.
    void ShowTermsPopup(Action agreeCallback);
    bool CheckComplete() const;

protected:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;

private:
    void CheckRefresh();
    void OpenCheckContent(std::string_view page);  // "terms" or "privacy"
    void ShowContentPanel(bool show);
    void OnConsentChanged(std::string_view topic, bool isOn);
    void AgreeToAll();
    void ShowDatedToast(std::string_view key, float seconds);
    void SendConsents();

    Child<Toggle> checkTerms{this, "checkTerms"};
    Child<Toggle> checkPrivacy{this, "checkPrivacy"};
    Child<Toggle> checkNews{this, "checkNews"};
    Child<Toggle> checkAdvertising{this, "checkAdvertising"};
    Child<Button> showTerms{this, "showTerms"};
    Child<Button> showPrivacy{this, "showPrivacy"};
    Child<Button> checkAllBtn{this, "checkAllBtn"};
    Child<Button> okBtn{this, "okBtn"};
    Child<Node> agreementsUI{this, "agreementsUI"};
    Child<Node> showContentUI{this, "showContentUI"};
    Child<Label> termsTitleLabel{this, "termsTitleLabel"};
    Child<Label> termsLabel{this, "termsLabel"};
    Child<Button> contentCloseBtn{this, "contentCloseBtn"};

    Vec2 toastPos{0, -300};
    bool checkedByAllBtn = false;
    Action agreeCallback;
};
