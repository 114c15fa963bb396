#include "engine/device/Photos.h"

#include <algorithm>

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/storage/DiskQueue.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/time/Job.h"

Photos::Permission Photos::Pick(const std::string& title, std::function<void(const std::filesystem::path&)> done,
                                std::function<void()> unshown) const {
    if (permission != Permission::Granted) return permission;
    return Device::GetDesktop().ChoosePicture(title, std::move(done), std::move(unshown)) ? Permission::Granted
                                                                                          : Permission::Denied;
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

// In the first frame after the disk's thread has saved it.
void CompleteWhenSaved(const std::shared_future<std::filesystem::path>& saved,
                       std::function<void(bool, const std::filesystem::path&)> done) {
    Device::Later([saved, done = std::move(done)]() mutable {
        if (!IsDone(saved)) return CompleteWhenSaved(saved, std::move(done));
        if (done) done(!saved.get().empty(), saved.get());
    });
}

}  // namespace

void Photos::SaveToAlbum(ByteView picture, const std::string& album, const std::string& fileName,
                         std::function<void(bool, const std::filesystem::path&)> done) const {
    if (!Files::IsPlainName(album) || !Files::IsPlainName(fileName)) {
        return Device::Complete(std::move(done), false, std::filesystem::path());
    }
    CompleteWhenSaved(DiskQueue::Run([picture = Bytes(picture.begin(), picture.end()),
                                      folder = Storage::PicturesFolder() / album, fileName] {
                          return SaveAsNew(picture, folder, fileName);
                      }).share(),
                      std::move(done));
}
