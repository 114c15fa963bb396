// Links a guest's account to a sign-in, or logs a linked player out.
#pragma once

#include "ui/PopupBase.h"

class Pop_AccountLink : public PopupBase {
public:
    static void Create(std::function<void(Pop_AccountLink*)> instanceCall = {});
    // Signs out, wipes what the device knows of the player and returns to the title.
    static void LogOut();

    void Setting();
    void LoginBtnReplace();

private:
    void OnLoad() override;
    void OnOpen() override { Setting(); }

    Child<Button> btn_googleLogin{this, "btn_googleLogin"};
    Child<Button> btn_logOut{this, "btn_logOut"};
    Child<Node> testIdentityNote{this, "testIdentityNote"};
};
