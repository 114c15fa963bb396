#include "ui/popups/Album.h"

#include <ctime>

#include <fmt/chrono.h>

#include "data/Define.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Photos.h"
#include "engine/time/Time.h"

void Album::SaveScreenShot(ByteView png) {
    const std::time_t now = Time::UnixMs() / Define::secondToMs;
    const std::string name = fmt::format("screen_{:%Y-%m-%d_%H-%M-%S}.png", fmt::localtime(now));
    Device::GetPhotos().SaveToAlbum(png, "Tasselkin", name, [](bool saved, const std::filesystem::path& path) {
        Log::Info("Media save result: {} {}", saved, path.string());
    });
}
