// Asks before the screenshot mode is left. The question is the template's.
#pragma once

#include "ui/PopupBase.h"

class Pop_Trailer_Check : public PopupBase {
public:
    static void Create(std::function<void(Pop_Trailer_Check*)> instanceCall) {
        PopupBase::Create("Pop_Trailer_Check", std::move(instanceCall));
    }

    Action onCheck;

private:
    void OnLoad() override;

    Child<Button> confirmBtn{this, "confirmBtn"};
    Child<Button> cancelBtn{this, "cancelBtn"};
};

// Asks in the same way before a sticker is taken back.
class Pop_Trailer_ScreenShot_Check_RetrieveSticker : public Pop_Trailer_Check {
public:
    static void Create(std::function<void(Pop_Trailer_Check*)> instanceCall) {
        PopupBase::Create("Pop_Trailer_ScreenShot_Check_RetrieveSticker", std::move(instanceCall));
    }
};
