// What the two nickname popups share: a text field that is tested as the player types, and a button that confirms a
// name that passes.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "meta/account/NicknameFilter.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"

class NicknamePopup : public PopupBase {
public:
    using NameCallback = std::function<void(const std::string& name)>;

    // Told the new name once the server has stored it.
    void RegAnswer(NameCallback answer) { Answer = std::move(answer); }
    // Activates the popup, outside the popup stack. The callback runs after the answer.
    void ShowCreateName(Action callback);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Confirm(const std::string& name) = 0;
    // Gives the keys back to the field, after a name that did not go through.
    void TypeAgain();

    NameCallback Answer;
    Action onCreateName;

private:
    void ShowVerdict(const std::string& name);
    Routine TypeAtOnce();

    Child<TextField> input{this, "input"};
    Child<Label> info{this, "info"};
    Child<Button> btnOk{this, "btnOk"};

    NicknameFilter nicknameFilter;
    Subscription inputDispos;
};
