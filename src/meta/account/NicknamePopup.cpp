#include "meta/account/NicknamePopup.h"

#include "data/DataMgr.h"
#include "engine/time/Timers.h"
#include "ui/SystemUI.h"

namespace {

using Verdict = NicknameFilter::Verdict;

const char* TextKeyOf(Verdict verdict) {
    switch (verdict) {
        case Verdict::Empty: return "_intro_inputname";
        case Verdict::BadCharacter: return "_nickname_info_impossible";
        case Verdict::BadWord: return "_nickname_info_corrupt";
        case Verdict::BadLength: return "_nickname_info_limit";
        default: return "_nickname_info_ok";
    }
}

}  // namespace

void NicknamePopup::ShowCreateName(Action callback) {
    onCreateName = std::move(callback);
    SetActive(true);
}

void NicknamePopup::OnCreate() {
    PopupBase::OnCreate();
    nicknameFilter = NicknameFilter::Load();
    btnOk->onClick.Add(this, [this] { Confirm(input->Text()); });
    // A name that cannot be sent keeps the keys in the field, so that the player types on.
    input->onSubmit.Add(this, [this] {
        if (btnOk->Interactable()) {
            btnOk->Click();
        } else {
            TypeAgain();
        }
    });
}

void NicknamePopup::OnEnable() {
    PopupBase::OnEnable();
    inputDispos =
        Timers::Watch(this, [this] { return input->Text(); }, [this](const std::string& name) { ShowVerdict(name); });
    Start(TypeAtOnce());
}

// The field takes the keys as soon as it is up, and its caret says so.
Routine NicknamePopup::TypeAtOnce() {
    co_await NextFrame();
    input->BeginEditing();
}

void NicknamePopup::TypeAgain() {
    if (node->ActiveInHierarchy()) input->BeginEditing();
}

void NicknamePopup::OnDisable() {
    PopupBase::OnDisable();
    inputDispos.Cancel();
}

void NicknamePopup::ShowVerdict(const std::string& name) {
    const Verdict verdict = nicknameFilter.Check(name);
    info->SetKey(TextKeyOf(verdict));
    btnOk->SetInteractable(verdict == Verdict::Ok);
}
