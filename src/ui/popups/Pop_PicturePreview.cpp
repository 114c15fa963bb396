#include "ui/popups/Pop_PicturePreview.h"

#include <ctime>

#include <fmt/chrono.h>

#include "data/Define.h"
#include "engine/device/Device.h"
#include "engine/device/Photos.h"
#include "engine/device/ShareSheet.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"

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
    if (!rawImage->texture) return;
    const std::time_t now = Time::UnixMs() / Define::secondToMs;
    const std::string name = fmt::format("screen_{:%Y-%m-%d_%H-%M-%S}.png", fmt::localtime(now));
    Device::GetPhotos().SaveToAlbum(rawImage->texture->Pixels().EncodePng(), kAppName, name,
                                    [](bool saved, const std::filesystem::path& path) {
                                        Log::Info("Media save result: {} {}", saved, path.string());
                                    });
}

void Pop_PicturePreview::Share() const {
    if (!rawImage->texture) return;
    const std::filesystem::path file = Storage::CacheFolder() / "shared img.png";
    if (!Files::Write(file, rawImage->texture->Pixels().EncodePng())) return;
    Device::GetShareSheet().Share({.text = kAppName, .url = kAppName, .file = file});
}
