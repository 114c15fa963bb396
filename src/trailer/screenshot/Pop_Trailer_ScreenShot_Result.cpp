/*
 * Shows a captured picture and, on request, encodes it, writes it to the cache folder and passes
 * the file to the album. The popup closes as soon as sharing starts, because the routine works on
 * pixels of its own. The sticker editor is paused from Init to OnDestroy.
 */
#include "trailer/screenshot/Pop_Trailer_ScreenShot_Result.h"

#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/time/Job.h"
#include "engine/time/Routine.h"
#include "trailer/screenshot/StickerEditor.h"
#include "ui/popups/Album.h"

REGISTER_COMPONENT(Pop_Trailer_ScreenShot_Result);

namespace {

// Encoding a picture of the screen's size takes several frames, so a worker does it; the share follows when it is
// done, whether or not the popup is still there.
Routine ShareWhenEncoded(Bitmap picture) {
    // The job owns the bitmap, so the worker depends on nothing of the popup while this routine
    // polls it once in a while.
    Job<Bytes> encoding([picture = std::move(picture)] { return picture.EncodePng(); });
    co_await Until([&encoding] { return encoding.Done(); });
    const std::filesystem::path file = Storage::CacheFolder() / "Image.png";
    const std::shared_future<bool> written = Files::WriteInTurn(file, encoding.Take());
    co_await Until([written] { return IsDone(written); });
    // The future is ready by now, so get() doesn't block the frame. A failed write shares no file.
    if (written.get()) {
        Album::Share({.file = file});
    } else {
        Album::TellWhere({});
    }
}

}  // namespace

void Pop_Trailer_ScreenShot_Result::OnLoad() {
    shareBtn->onClick.Add(this, &Pop_Trailer_ScreenShot_Result::Share);
    cancelBtn->onClick.Add(this, &PopupBase::OnButtonClose);
}

void Pop_Trailer_ScreenShot_Result::Init(TexturePtr texture) {
    Node& imageFrame = *resultImage->node;
    // The height stays and the width follows the picture: 1920x1080 in a frame 540 high becomes
    // 960 wide. This has to come before the move below, which empties `texture`.
    imageFrame.SetWidth(imageFrame.Size().y * texture->Width() / texture->Height());
    resultImage->texture = std::move(texture);
    StickerEditor::pause = true;
}

void Pop_Trailer_ScreenShot_Result::OnDestroy() {
    StickerEditor::pause = false;
}

void Pop_Trailer_ScreenShot_Result::Share() {
    if (!resultImage->texture) return;
    Routine::Run(nullptr, ShareWhenEncoded(resultImage->texture->Pixels()));
    Close(false);
}
