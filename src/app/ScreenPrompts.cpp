#include "app/ScreenPrompts.h"

#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

void ScreenPrompts::SetAlarm(const std::string& name, bool on) {
    if (UIMgr::Instance) UIMgr::Instance->SetAlarm(name, on);
}

void ScreenPrompts::ShowToast(const std::string& text, float seconds) {
    SystemUI::ShowToast(text, seconds);
}

void ScreenPrompts::Ask(const std::string& title, const std::string& text, OnAnswer onAnswer) {
    SystemUI::ShowPopup({.buttonType = SystemPopup::Type::OkCancel, .title = title, .content = text},
                        [onAnswer](SystemPopup::Answer answer) { onAnswer(answer == SystemPopup::Answer::Ok); });
}
