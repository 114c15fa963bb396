// Shows the picture that was taken. Its share button saves it to the album, and says where.
#pragma once

#include "engine/widgets/RawImage.h"
#include "ui/PopupBase.h"

class Pop_Trailer_ScreenShot_Result : public PopupBase {
public:
    static void Create(std::function<void(Pop_Trailer_ScreenShot_Result*)> instanceCall) {
        PopupBase::Create("Pop_Trailer_ScreenShot_Result", std::move(instanceCall));
    }

    void Init(TexturePtr texture);
    using PopupBase::Init;

private:
    void OnLoad() override;
    void OnDestroy() override;

    void Share();

    Child<Button> shareBtn{this, "shareBtn"};
    Child<Button> cancelBtn{this, "cancelBtn"};
    Child<RawImage> resultImage{this, "resultImage"};
};
