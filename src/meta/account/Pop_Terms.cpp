/*
 * Collects two required consents and two optional ones. The OK button follows the required toggles
 * alone, while the optional ones confirm each change with a dated toast and are sent to the server
 * as dates. Sending hides the popup at once: a failure brings it back, and a success runs the
 * callback given to ShowTermsPopup.
 */
#include "meta/account/Pop_Terms.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "data/WebPage.h"
#include "engine/scene/Attributes.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/input/Overlays.h"

REGISTER_COMPONENT(Pop_Terms);

namespace {

constexpr float kOneConsentSeconds = 1.5f;
constexpr float kAllConsentsSeconds = 1;

// A consent is dated with the server's time at the moment of sending, not when the box was ticked.
// A refusal is sent as the constant.
int64_t ConsentDate(const Toggle& toggle) {
    return toggle.IsOn() ? UserInfo::nowServerMs() : UserInfo::kPushRefused;
}

}  // namespace

void Pop_Terms::Configure(Attributes& attributes) {
    PopupBase::Configure(attributes);
    attributes.Read("toastPos", toastPos);
}

void Pop_Terms::OnCreate() {
    PopupBase::OnCreate();
    checkTerms->onValueChanged.Add(this, &Pop_Terms::CheckRefresh);
    checkPrivacy->onValueChanged.Add(this, &Pop_Terms::CheckRefresh);
    checkNews->onValueChanged.Add(this, [this](bool isOn) { OnConsentChanged("news", isOn); });
    checkAdvertising->onValueChanged.Add(this, [this](bool isOn) { OnConsentChanged("ads", isOn); });
    showTerms->onClick.Add(this, [this] { OpenCheckContent("terms"); });
    showPrivacy->onClick.Add(this, [this] { OpenCheckContent("privacy"); });
    contentCloseBtn->onClick.Add(this, [this] { ShowContentPanel(false); });
    checkAllBtn->onClick.Add(this, &Pop_Terms::AgreeToAll);
    okBtn->onClick.Add(this, &Pop_Terms::SendConsents);
}

void Pop_Terms::ShowTermsPopup(Action callback) {
    agreeCallback = std::move(callback);
    SetActive(true);
    // The toggles report only changes, so the button's first state has to be set here.
    CheckRefresh();
}

// News and advertising are left out, so a player may refuse both and still go on.
bool Pop_Terms::CheckComplete() const {
    return checkTerms->IsOn() && checkPrivacy->IsOn();
}

void Pop_Terms::CheckRefresh() {
    okBtn->SetInteractable(CheckComplete());
}

// The page is read inside the popup, as where no browser can show it: a new player is not sent off to a browser window
// before the game has begun.
void Pop_Terms::OpenCheckContent(std::string_view page) {
    termsTitleLabel->SetKey(WebPage::TitleKey(page));
    termsLabel->SetKey(WebPage::TextKey(page));
    ShowContentPanel(true);
}

// The page being read lies over the agreements, and the back key closes it as its close button does.
void Pop_Terms::ShowContentPanel(bool show) {
    showContentUI->SetActive(show);
    agreementsUI->SetActive(!show);
    if (show) {
        Overlays::Opened(*this, [this] { ShowContentPanel(false); });
    } else {
        Overlays::Closed(*this);
    }
}

void Pop_Terms::OnConsentChanged(std::string_view topic, bool isOn) {
    // AgreeToAll has already shown one toast for the whole press.
    if (checkedByAllBtn) return;
    ShowDatedToast(Format("_agreements_{0}_{1}", topic, isOn ? "agree" : "disagree"), kOneConsentSeconds);
}

void Pop_Terms::AgreeToAll() {
    // The toast names what this press adds.
    if (checkNews->IsOn() == checkAdvertising->IsOn()) {
        ShowDatedToast("_agreements_all_agree", kAllConsentsSeconds);
    } else {
        // With news on and advertising off, only the advertising toast appears. This has to be
        // settled before the loop below turns all four on.
        OnConsentChanged(checkNews->IsOn() ? "ads" : "news", true);
    }

    // Silences the news and advertising handlers while the loop sets their toggles; otherwise
    // their toasts would follow the one just shown.
    checkedByAllBtn = true;
    for (Toggle* toggle : {checkTerms.Get(), checkPrivacy.Get(), checkNews.Get(), checkAdvertising.Get()}) {
        toggle->SetIsOn(true);
    }
    checkedByAllBtn = false;
    CheckRefresh();
}

void Pop_Terms::ShowDatedToast(std::string_view key, float seconds) {
    // The place is an offset from the popup, and the date is today's by the device's clock, unlike
    // the server time in ConsentDate.
    SystemUI::ShowToast(node->WorldPosition() + toastPos,
                        Format(DataMgr::GetString(key), TKUtility::GetLocalDate(Time::UnixMs())), seconds);
}

void Pop_Terms::SendConsents() {
    // News first, then advertising. The choices are stored before the server has answered; after a
    // failure the next press of OK writes them anew.
    UserInfo::pushDatas = {ConsentDate(*checkNews), ConsentDate(*checkAdvertising)};
    UserInfo::localData.newsNotice = checkNews->IsOn();
    UserInfo::localData.adsNotice = checkAdvertising->IsOn();

    Request(NWMgr::senderM->SendTerms(UserInfo::pushDatas))
        .OnFailure(WhileAlive(this, [this](ResultCode) { SetActive(true); }))
        .Then(WhileAlive(this, [this](const OneMessage&) {
            SetActive(false);
            Call(agreeCallback);
        }));
    UserInfo::localData.FCMADReset([] { SystemUI::Log("FCMADReset"); });
    // Doesn't wait for the answer, so OK can't be pressed a second time while the request is under
    // way.
    SetActive(false);
}
