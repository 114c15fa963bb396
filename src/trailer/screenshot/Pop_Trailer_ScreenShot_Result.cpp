#include "trailer/screenshot/Pop_Trailer_ScreenShot_Result.h"

#include "engine/device/Device.h"
#include "engine/device/ShareSheet.h"
#include "trailer/screenshot/StickerEditor.h"
#include "ui/popups/Album.h"

REGISTER_COMPONENT(Pop_Trailer_ScreenShot_Result);

void Pop_Trailer_ScreenShot_Result::OnLoad() {
    shareBtn->onClick.Add(this, &Pop_Trailer_ScreenShot_Result::Share);
    cancelBtn->onClick.Add(this, &PopupBase::OnButtonClose);
}

void Pop_Trailer_ScreenShot_Result::Init(TexturePtr texture) {
    Node& imageFrame = *resultImage->node;
    imageFrame.SetWidth(imageFrame.Size().y * texture->Width() / texture->Height());
    resultImage->texture = std::move(texture);
    StickerEditor::pause = true;
}

void Pop_Trailer_ScreenShot_Result::OnDestroy() {
    StickerEditor::pause = false;
}

void Pop_Trailer_ScreenShot_Result::Share() {
    if (!resultImage->texture) return;
    const Bytes png = resultImage->texture->Pixels().EncodePng();
    Device::GetShareSheet().SharePicture(png, "Image.png");
    Album::SaveScreenShot(png);
    Close(false);
}
