// The small menu that drops down from the state bar.
#pragma once

#include "ui/PopupBase.h"

class Pop_SubMenu : public PopupBase {
private:
    void OnLoad() override;
    void OnOpen() override;
    // The button closes the menu, and then acts.
    void Offer(Button& button, Action action);

    Child<Node> background{this, "background"};
    Child<Button> btnSetting{this, "btnSetting"};
    Child<Button> btnMail{this, "btnMail"};
    Child<Button> btnAttendence{this, "btnAttendence"};
    Child<Button> btnFriends{this, "btnFriends"};
    Child<Button> btnNotice{this, "btnNotice"};
    Child<Button> btnHelp{this, "btnHelp"};
    Child<Button> btnBanner{this, "btnBanner"};

    Vec2 originPos{0};
};
