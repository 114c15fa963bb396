/*
 * Fills a message popup from its setting, fades it in and passes the player's choice to the
 * callback. The buttons of the row answer through Respond, which closes only if the setting says
 * so; the close button and the back key answer through Dismiss, which closes in any case. Both
 * report the answer first and close afterwards. Closing takes the popup off SystemUI's stack
 * before its node fades or goes.
 */
#include "ui/SystemPopup.h"

#include "data/DataMgr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/SystemUI.h"
#include "ui/input/EnterKey.h"

REGISTER_COMPONENT(SystemPopup);

namespace {

constexpr float kFadeSeconds = 0.1f;

std::string OrText(const std::string& given, const char* key, const char* fallback) {
    return given.empty() ? DataMgr::GetString(key, fallback) : given;
}

}  // namespace

SystemPopup::SystemPopup() = default;

void SystemPopup::Configure(Attributes& attributes) {
    ReadSprite(attributes, "symbolInfo", symbolInfo);
    ReadSprite(attributes, "symbolWarinning", symbolWarinning);
    ReadSprite(attributes, "spBlueBtn", spBlueBtn);
    ReadSprite(attributes, "spYellowBtn", spYellowBtn);
    attributes.Read("blueBtnOutline", blueBtnOutline);
    attributes.Read("yellowBtnOutline", yellowBtnOutline);
}

void SystemPopup::OnLoad() {
    const auto answerWith = [this](Button& button, Answer answer) {
        // The handler reads callBack when the button is pressed, so it serves whatever SetPopup
        // stored last.
        button.onClick.Add(this, [this, answer] { Respond([&] { Call(callBack, answer); }); });
    };
    answerWith(*btnAction, Answer::Action);
    answerWith(*btnOk, Answer::Ok);
    answerWith(*btnCancel, Answer::Cancel);
    answerWith(*btnStart, Answer::Ok);
    btnClose->onClick.Add(this, [this] { Dismiss(Answer::Close); });
}

void SystemPopup::SetPopup(const PopupSetting& newSetting, AnswerCallback newCallBack) {
    setting = newSetting;
    callBack = std::move(newCallBack);
    titleSymbol->SetSprite(setting.symbolType == SymbolType::Info ? symbolInfo : symbolWarinning);
    title->SetText(OrText(setting.title, "_common_alarm", "알림"));
    SetText(setting.content, setting.subContent, setting.fontSize, setting.alignment);
    SetButtons();
    Start(Animate(kFadeSeconds, [this](float t) { node->alpha = t; }));
}

// Changes the labels only; the stored setting keeps its old text. An empty text also switches its
// label off.
void SystemPopup::SetText(const std::string& text, const std::string& subText, int fontSize, Alignment alignment) {
    descript->SetText(text);
    descript->SetFontSize(static_cast<float>(fontSize));
    descript->SetAlign(alignment == Alignment::Left ? TextAlign::Left : TextAlign::Center);
    descript->SetActive(!text.empty());
    subDescript->SetText(subText);
    subDescript->SetActive(!subText.empty());
}

void SystemPopup::SetButtons() {
    const Type type = setting.buttonType;
    const bool hasAction = type == Type::Action || type == Type::ActionOk;
    const bool hasOk = type == Type::Ok || type == Type::OkCancel || type == Type::ActionOk;
    buttonGroup->SetActive(type != Type::Consume);
    SetButton(*btnAction, {hasAction, setting.strBtnAction, setting.actionBtnIsBlue, setting.actionIcon});
    SetButton(*btnOk, {hasOk, OrText(setting.strBtnOk, "_btn_ok", "확 인"), setting.okBtnIsBlue, setting.okIcon});
    SetButton(*btnCancel, {type == Type::OkCancel, OrText(setting.strBtnCancel, "_btn_cancel", "취 소"),
                           setting.cancelBtnIsBlue, setting.cancelIcon});
    btnStart->SetActive(type == Type::Start);

    // A plain message has one way out, its OK; a popup that must be answered has no other either.
    btnClose->SetActive(setting.isBackGroundClose && (!hasOk || hasAction));
}

void SystemPopup::SetButton(Button& button, const ButtonLook& look) const {
    button.SetActive(look.shown);
    button.node->Get<Image>()->SetSprite(look.blue ? spBlueBtn : spYellowBtn);
    Label* label = button.node->GetInChildren<Label>();
    label->SetText(look.text);
    label->outlineColor = look.blue ? blueBtnOutline : yellowBtnOutline;
    // A button passed here needs a label and a child named icon even if it stays hidden, because
    // hidden buttons are dressed too.
    Image* icon = button.node->Find("icon")->Get<Image>();
    icon->SetSprite(look.icon);
    icon->SetActive(static_cast<bool>(look.icon));
}

void SystemPopup::Respond(const Action& response) {
    Guarded(response);
    // With immediatelyClose off the popup stays open, and its buttons can answer again, until the
    // owner calls Close.
    if (setting.immediatelyClose) Close(false);
}

Button* SystemPopup::DefaultButton() const {
    // The order decides when several show: ActionOk gives its OK, and the action only while OK
    // takes no press. Cancel is not a candidate here.
    for (Button* button : {btnOk.Get(), btnStart.Get(), btnAction.Get()}) {
        if (button->node->ActiveInHierarchy() && button->AcceptsPress()) return button;
    }
    return EnterKey::ButtonOf(*node);
}

void SystemPopup::BackGroundClose() {
    if (setting.isBackGroundClose) Dismiss(Answer::BackGroundClose);
}

// Ignores immediatelyClose, since leaving the popup has to end it even when its buttons do not.
void SystemPopup::Dismiss(Answer answer) {
    Guarded([&] {
        Call(callBack, answer);
        OnDismissed();
    });
    Close(false);
}

void SystemPopup::Close(bool immediately) {
    // Done first on both paths, so that during the fade the keys already go to the popup below.
    SystemUI::StackOutPopup(this);
    if (immediately) {
        node->Destroy();
    } else if (!std::exchange(closed, true)) {
        node->takesInput = false;
        // Ends a fade-in that is still running, which would write alpha against the fade-out. It
        // must come before Start, or it would stop the new routine as well.
        StopAllRoutines();
        Start(FadeOut());
    }
}

Routine SystemPopup::FadeOut() {
    co_await Animate(kFadeSeconds, [this](float t) { node->alpha = 1 - t; });
    node->Destroy();
}
