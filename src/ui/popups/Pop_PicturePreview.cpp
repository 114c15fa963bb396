/*
 * Shows a texture and lets the player save or share it as a PNG; without a texture both buttons do
 * nothing.
 */
#include "ui/popups/Pop_PicturePreview.h"

#include "engine/storage/DiskQueue.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "ui/popups/Album.h"

REGISTER_COMPONENT(Pop_PicturePreview);

namespace {
constexpr const char* kAppName = "Tasselkin";
}

void Pop_PicturePreview::Open(TexturePtr preview) {
    PopupBase::Open();
    rawImage->texture = std::move(preview);
}

void Pop_PicturePreview::OnCreate() {
    saveBtn->onClick.Add(this, &Pop_PicturePreview::Save);
    shareBtn->onClick.Add(this, &Pop_PicturePreview::Share);
}

void Pop_PicturePreview::Save() const {
    if (rawImage->texture) Album::SaveScreenShot(rawImage->texture->Pixels().EncodePng());
}

void Pop_PicturePreview::Share() const {
    if (!rawImage->texture) return;
    // The name is fixed, so each share writes to the same file.
    const std::filesystem::path file = Storage::CacheFolder() / "shared img.png";
    // Album::Share reads the file back, so it may start only after the write has finished, and a
    // failed write shares nothing.
    Routine::Run(this, DiskQueue::AfterWrite(Files::WriteInTurn(file, rawImage->texture->Pixels().EncodePng()),
                                             [file](bool written) {
                                                 if (written)
                                                     Album::Share({.text = kAppName, .url = kAppName, .file = file});
                                             }));
}
