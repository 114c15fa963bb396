/*
 * Leads a photo through picking, loading, cropping and reduction to cells, in one popup that
 * switches between an editing and a result view. Opening it asks for a photo at once. A loaded
 * photo starts a new crop, which dragging, zooming and the map size then change. The first confirm
 * reduces the cropped pixels in a task and shows a preview; the second hands the cells to the
 * opener and closes. Callbacks still under way are tied to the current opening, so they do nothing
 * once it has ended.
 */
#include "userstage/photo/Pop_Maker.h"

#include "board/StagePreview.h"
#include "data/DataMgr.h"
#include "data/GridBitmap.h"
#include "data/MapCreater.h"
#include "engine/device/Device.h"
#include "engine/device/Photos.h"
#include "engine/storage/Storage.h"
#include "ui/SystemUI.h"
#include "userstage/StageTexts.h"
#include "userstage/editor/ZoomGesture.h"
#include "userstage/photo/PhotoReduction.h"

REGISTER_COMPONENT(Pop_Maker);

namespace {

constexpr float kZoomPerSpread = 0.01f;
constexpr int kPreviewLineLimit = 5;

void OfferSettings() {
    // Captures nothing of the maker popup, which is told to close without waiting for the answer.
    const auto answered = [](SystemUI::Answer answer) {
        if (answer == SystemUI::Answer::Ok) {
            Device::GetPhotos().OpenSettings();
        } else {
            StageTexts::Toast("_maker_permission_denied");
        }
    };
    SystemUI::ShowPopup(DataMgr::GetString("_maker_permission_setting"), SystemPopup::Type::OkCancel, answered);
}

}  // namespace

std::filesystem::path Pop_Maker::savePath() {
    return Storage::DataFolder() / "User";
}

void Pop_Maker::OnLoad() {
    // From the result this goes back to the same photo and crop; while editing it picks another
    // photo.
    btnSelect->onClick.Add(this, [this] { isSelected ? SetSelected(false) : PickPhoto(); });
    btnConfirm->onClick.Add(this, &Pop_Maker::Confirm);
    sldColorCount->onValueChanged.Add(this, [this] { txtColorCount->SetText(FormatValue(ColorCount())); });
    txtColorCount->SetText(FormatValue(ColorCount()));
    sizePicker->onSizeChanged.Add(this, [this] {
        crop.SetMapSize(sizePicker->Size());
        ShowCrop();
    });
    sizePicker->onGoToShop.Add(this, [this] {
        // Set before closing, so that whoever handles the close can read it.
        gotoShop = true;
        Close();
    });
    mask->onDrag.Add(this, [this](const PointerEvent& event) {
        crop.Drag(event.delta);
        ShowCrop();
    });
}

void Pop_Maker::Open(ResultEvent callback) {
    resultEvent = std::move(callback);
    PopupBase::Open();
}

void Pop_Maker::OnOpen() {
    // Must come before PickPhoto, which ties its callbacks to this object.
    opening.emplace();
    gotoShop = false;
    sizePicker->UpdateContent();
    SetSelected(false);
    PickPhoto();
}

void Pop_Maker::OnClosing() {
    opening.reset();
    resultEvent = nullptr;
    pictureImage->texture = nullptr;
    // The image lets go of the sprite before the preview is disposed of.
    previewImage->SetSprite(Sprite());
    StagePreview::Dispose_Preview();
}

void Pop_Maker::OnUpdate() {
    const auto gesture = ZoomGesture::Over(mask->node);
    if (!gesture) return;
    // A spread of 50 gives a factor of 1.5, on top of the wheel's.
    crop.Zoom(gesture->wheelZoom * (1 + gesture->spread * kZoomPerSpread));
    ShowCrop();
}

void Pop_Maker::PickPhoto() {
    const Photos& photos = Device::GetPhotos();
    const auto permission =
        photos.Pick(DataMgr::GetString("_maker_photo_select"),
                    WhileAlive(&*opening, [this](const std::filesystem::path& file) { OnPicked(file); }),
                    WhileAlive(&*opening, [this] { CloseWithoutResult("_maker_chooser_unshown"); }));
    // Any other outcome leaves the popup open, waiting for one of the callbacks.
    if (permission == Photos::Permission::ShouldAsk) {
        CloseWithoutResult("_maker_permission_denied");
    } else if (permission == Photos::Permission::Denied && photos.canOpenSettings) {
        OfferSettings();
        Close(false);
    } else if (permission == Photos::Permission::Denied) {
        CloseWithoutResult("_maker_permission_manual");
    }
}

void Pop_Maker::OnPicked(const std::filesystem::path& file) {
    const auto loaded = [this](std::optional<Bitmap> photo) {
        if (photo) {
            SetTexture(std::move(*photo));
        } else {
            CloseWithoutResult("_maker_permission_empty");
        }
    };
    SystemUI::StartTask<std::optional<Bitmap>>(
        true, [file] { return PhotoReduction::Load(file); }, WhileAlive(&*opening, loaded));
}

void Pop_Maker::CloseWithoutResult(const char* messageKey) {
    StageTexts::Toast(messageKey);
    Close(false);
}

void Pop_Maker::SetTexture(Bitmap photo) {
    // The size is read here because the next line moves the photo away.
    crop = PhotoCrop(photo.Size(), rectCut->Size().x, sizePicker->Size());
    pictureImage->texture = Texture::Create(std::move(photo));
    pictureImage->SetNativeSize();
    ShowCrop();
    // Comes after the texture is set, since confirming is enabled only when there is one.
    SetSelected(false);
}

void Pop_Maker::ShowCrop() {
    pictureImage->SetScale(crop.Scale());
    pictureImage->node->SetPivot(crop.Pivot());
}

void Pop_Maker::Confirm() {
    if (isSelected) {
        // The callback runs before the close, since OnClosing clears it.
        Call(resultEvent, colors);
        Close(false);
        return;
    }
    // The captures take the pixels and settings now, so the task itself reads no widget.
    const auto makeTask = [pixels = pictureImage->texture->Pixels().Cropped(crop.Block()), mapSize = sizePicker->Size(),
                           colorCount = ColorCount(), cutter = MapCreater(MapCreater::kRandomPatterns)] {
        const Bitmap cells = PhotoReduction::ToCells(pixels, mapSize, colorCount);
        return Made{cells, cutter.MakeFrameData(ToColorGrid(cells), kPreviewLineLimit)};
    };
    SystemUI::StartTask<Made>(true, makeTask,
                              WhileAlive(&*opening, [this](Made made) { ShowResult(std::move(made)); }));
}

void Pop_Maker::ShowResult(Made made) {
    colors = std::move(made.colors);
    previewImage->SetSprite(StagePreview::GetPreview(made.preview, 0));
    // This is the chosen limit; the picture may hold fewer colours.
    txtResultColorCount->SetText(txtColorCount->Text());
    txtResultMapSize->SetText(Format("{0} X {0}", colors.Width()));
    SetSelected(true);
}

void Pop_Maker::SetSelected(bool selected) {
    isSelected = selected;
    mask->SetActive(!selected);
    objSliders->SetActive(!selected);
    objResults->SetActive(selected);
    txtTitle->SetKey(selected ? "_maker_photo_confirm" : "_maker_photo_edit");
    txtSelect->SetKey(selected ? "_maker_edit_again" : "_maker_photo_select");
    txtConfirm->SetKey(selected ? "_btn_ok" : "_maker_edit_finish");
    btnConfirm->SetInteractable(pictureImage->texture != nullptr);
}
