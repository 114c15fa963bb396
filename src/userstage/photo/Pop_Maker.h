#pragma once
// Turns a photo into a canvas: the player picks one, crops it, chooses its colours and size, and sees the result.

#include <filesystem>

#include "data/FrameData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerArea.h"
#include "engine/widgets/RawImage.h"
#include "ui/PopupBase.h"
#include "userstage/editor/SizePicker.h"
#include "userstage/photo/PhotoCrop.h"

class Pop_Maker : public PopupBase {
public:
    using ResultEvent = std::function<void(Bitmap cells)>;

    // The folder of the stage pictures kept on the device.
    static std::filesystem::path savePath();

    bool gotoShop = false;  // it was left for the shop

    // The callback runs only when the player takes a result; onClose follows however the popup is left.
    void Open(ResultEvent callback);

private:
    struct Made {
        Bitmap colors;
        FrameData preview;
    };

    void OnLoad() override;
    void OnOpen() override;
    void OnClosing() override;
    void OnUpdate() override;

    void PickPhoto();
    void OnPicked(const std::filesystem::path& file);
    void CloseWithoutResult(const char* messageKey);
    void SetTexture(Bitmap photo);
    void ShowCrop();

    void Confirm();
    void ShowResult(Made made);
    void SetSelected(bool selected);
    int ColorCount() const { return static_cast<int>(sldColorCount->Value()); }

    Child<Label> txtTitle{this, "txtTitle"};
    Child<PointerArea> mask{this, "Mask"};
    Child<Node> rectCut{this, "rectCut"};
    Child<RawImage> pictureImage{this, "pictureImage"};
    Child<Image> previewImage{this, "previewImage"};
    Child<Node> objSliders{this, "objSliders"};
    Child<Slider> sldColorCount{this, "sldColorCount"};
    Child<Label> txtColorCount{this, "txtColorCount"};
    Child<SizePicker> sizePicker{this, "sizePicker"};
    Child<Node> objResults{this, "objResults"};
    Child<Label> txtResultColorCount{this, "txtResultColorCount"};
    Child<Label> txtResultMapSize{this, "txtResultMapSize"};
    Child<Button> btnSelect{this, "btnSelect"};
    Child<Label> txtSelect{this, "txtSelect"};
    Child<Button> btnConfirm{this, "btnConfirm"};
    Child<Label> txtConfirm{this, "txtConfirm"};

    ResultEvent resultEvent;
    PhotoCrop crop;
    Bitmap colors;
    bool isSelected = false;        // it shows the result
    std::optional<Object> opening;  // ends with each closing, and with it whatever is still under way
};
