/*
 * Saves pictures to the device's album and tells the player the outcome. Share hands the content
 * to the share sheet first, then reads its file back and runs it through SaveScreenShot, whose
 * callback is TellWhere; an unreadable file goes straight to TellWhere with an empty path, which
 * shows the failure toast.
 */
#include "ui/popups/Album.h"

#include <ctime>

#include <fmt/chrono.h>

#include "data/DataMgr.h"
#include "data/Define.h"
#include "engine/core/Log.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/device/Photos.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "ui/SystemUI.h"

namespace {

constexpr char kAlbum[] = "Tasselkin";

}  // namespace

void Album::SaveScreenShot(ByteView png, Saved saved) {
    // fmt::localtime takes whole seconds, so the milliseconds are dropped.
    const std::time_t now = Time::UnixMs() / Define::secondToMs;
    const std::string name = fmt::format("screen_{:%Y-%m-%d_%H-%M-%S}.png", fmt::localtime(now));
    Device::GetPhotos().SaveToAlbum(png, kAlbum, name,
                                    [saved = std::move(saved)](bool isSaved, const std::filesystem::path& path) {
                                        Log::Info("Media save result: {} {}", isSaved, path.string());
                                        if (saved) saved(path);
                                    });
}

void Album::TellWhere(const std::filesystem::path& file) {
    if (file.empty()) {
        SystemUI::ShowToast(DataMgr::GetString("_album_not_saved"), 2);
        return;
    }
    // The pictures folder as the desktop names it, which may be in the player's language.
    const std::filesystem::path folder = file.parent_path();
    // Only the last part of the pictures path is shown, joined with the album name, while the
    // button opens the real parent folder of the file.
    const std::string where = (Storage::PicturesFolder().filename() / kAlbum).string();
    SystemUI::ShowPopup({.buttonType = SystemPopup::Type::ActionOk,
                         .content = Format(DataMgr::GetString("_album_saved_to"), where),
                         .strBtnAction = DataMgr::GetString("_album_open_folder"),
                         .okBtnIsBlue = false},
                        [folder](SystemPopup::Answer answer) {
                            // The folder is captured by value, because the answer can come after
                            // this function has returned.
                            if (answer == SystemPopup::Answer::Action) Device::GetDesktop().ShowFile(folder);
                        });
}

void Album::Share(const SharedContent& content, ShareSheet::Done done) {
    Device::GetShareSheet().Share(content, std::move(done));
    if (content.file.empty()) return;
    if (const auto picture = Files::Read(content.file)) return SaveScreenShot(*picture, TellWhere);
    TellWhere({});
}
