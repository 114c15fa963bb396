// The row of one mail, with a countdown to its expiry.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "state/mail/UserMailData.h"

// UpdateItem copies the mail and starts the countdown, so a reused row shows its new mail.
class Pop_Mail_Item : public Component {
public:
    void UpdateItem(const UserMailData& mail);

private:
    void OnLoad() override;
    // Stops the countdown while the row is hidden; the next UpdateItem starts it again.
    void OnDisable() override { timer.Cancel(); }
    void ShowRemainingTime() { timeText->SetText(mailData.GetRemainTime()); }

    Child<Image> itemImage{this, "itemImage"};
    Child<Label> itemCntText{this, "itemCntText"};
    Child<Label> titleText{this, "titleText"};
    Child<Label> contextText{this, "contextText"};
    Child<Label> timeText{this, "timeText"};
    Child<Button> reciveBtn{this, "reciveBtn"};

    Subscription timer;
    // Read by the countdown and by the receive button.
    UserMailData mailData;
};
