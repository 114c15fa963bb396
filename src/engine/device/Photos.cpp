#include "engine/device/Photos.h"

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

Photos::Permission Photos::Pick(const std::string& title,
                                std::function<void(const std::filesystem::path&)> done) const {
    if (permission != Permission::Granted) return permission;
    return Device::GetDesktop().ChoosePicture(title, std::move(done)) ? Permission::Granted : Permission::Denied;
}

void Photos::SaveToAlbum(ByteView picture, const std::string& album, const std::string& fileName,
                         std::function<void(bool, const std::filesystem::path&)> done) const {
    const std::filesystem::path file = Storage::PicturesFolder() / album / fileName;
    const bool saved = Files::IsPlainName(album) && Files::IsPlainName(fileName) && Files::Write(file, picture);
    Device::Complete(std::move(done), saved, saved ? file : std::filesystem::path());
}
