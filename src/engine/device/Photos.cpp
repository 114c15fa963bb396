#include "engine/device/Photos.h"

#include <algorithm>

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

Photos::Permission Photos::Pick(const std::string& title,
                                std::function<void(const std::filesystem::path&)> done) const {
    if (permission != Permission::Granted) return permission;
    return Device::GetDesktop().ChoosePicture(title, std::move(done)) ? Permission::Granted : Permission::Denied;
}

namespace {

constexpr int kMostCopies = 1000;

// "screen.png", then "screen-2.png", "screen-3.png" and so on.
std::filesystem::path NameOfCopy(const std::filesystem::path& fileName, int copy) {
    if (copy == 1) return fileName;
    return fileName.stem().string() + "-" + std::to_string(copy) + fileName.extension().string();
}

bool Holds(const std::filesystem::path& file, ByteView picture) {
    const std::optional<Bytes> held = Files::Read(file);
    return held && std::ranges::equal(*held, picture);
}

// A picture already in the album is never replaced: a name that is taken by another picture gets a number, and one
// taken by the same picture (saved, then shared) is that picture.
std::filesystem::path SaveAsNew(ByteView picture, const std::filesystem::path& folder, const std::string& fileName) {
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const std::filesystem::path file = folder / NameOfCopy(fileName, copy);
        if (Files::WriteNew(file, picture) || Holds(file, picture)) return file;
        if (!Files::Exists(file)) break;  // it failed for another reason, which a new name won't mend
    }
    return {};
}

}  // namespace

void Photos::SaveToAlbum(ByteView picture, const std::string& album, const std::string& fileName,
                         std::function<void(bool, const std::filesystem::path&)> done) const {
    std::filesystem::path file;
    if (Files::IsPlainName(album) && Files::IsPlainName(fileName)) {
        file = SaveAsNew(picture, Storage::PicturesFolder() / album, fileName);
    }
    Device::Complete(std::move(done), !file.empty(), file);
}
