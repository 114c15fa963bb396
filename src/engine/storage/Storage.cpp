/*
 * Works out the game's folders from a given home or from the environment, then makes, locks and
 * releases them. ChooseFolders only computes paths, so DataFolderOf and RuntimeFolderOf can name a
 * game's folders without opening them. Open keeps its choice in `folders`, which the accessors
 * read through Current. The lock lives there too, so Close gives the folders up by emptying it.
 */
#include "engine/storage/Storage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/DiskQueue.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "tasselkin";

// ChooseFolders fills this by position, so its braces must follow the order of these fields.
// `lock` stays empty until Open.
struct OpenFolders {
    fs::path data;
    fs::path cache;
    fs::path pictures;
    fs::path runtime;
    FolderLock lock;
};

std::optional<OpenFolders> folders;

// Throws before Open and after Close. The accessors' references point into `folders`, so none may
// be used past Close.
const OpenFolders& Current() {
    if (!folders) throw std::logic_error("The storage is not open");
    return *folders;
}

fs::path UserHome() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --home.");
    return home;
}

// An unset, empty or relative value counts as none; HOME is then needed, and its absence throws.
fs::path XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? fs::path(value) : UserHome() / fallback;
}

// Desktops translate this folder's name, and note the result in user-dirs.dirs.
fs::path XdgPicturesFolder() {
    constexpr std::string_view kAssignment = "XDG_PICTURES_DIR=\"";
    // The slash is part of the prefix: with "/Bilder" left over, operator/ would drop the home
    // folder and give "/Bilder" itself.
    constexpr std::string_view kHome = "$HOME/";
    std::istringstream lines(Files::ReadText(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kAssignment) || !line.ends_with('"')) continue;
        const std::string value = line.substr(kAssignment.size(), line.size() - kAssignment.size() - 1);
        if (value.starts_with(kHome)) return UserHome() / value.substr(kHome.size());
        if (value.starts_with('/')) return value;
    }
    return UserHome() / "Pictures";
}

// The session's runtime folder is short-lived, and the user's alone: one that is another's, or open to others, is not
// one, and the data folder stands in.
fs::path XdgRuntimeFolder(const fs::path& data) {
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    struct stat status{};
    const bool isPrivate = value && *value == '/' && stat(value, &status) == 0 && S_ISDIR(status.st_mode) &&
                           status.st_uid == getuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    return isPrivate ? fs::path(value) / kAppFolder : data / "runtime";
}

OpenFolders ChooseFolders(const fs::path& home) {
    if (home.empty()) {
        const fs::path data = XdgFolder("XDG_DATA_HOME", ".local/share") / kAppFolder;
        return {data, XdgFolder("XDG_CACHE_HOME", ".cache") / kAppFolder, XdgPicturesFolder(), XdgRuntimeFolder(data)};
    }
    // A relative home is fixed against the current folder now, so a later change of that folder
    // doesn't move the data.
    const fs::path root = fs::absolute(home);
    return {root / "data", root / "cache", root / "pictures", root / "runtime"};
}

}  // namespace

void Storage::Open(const fs::path& home) {
    OpenFolders chosen = ChooseFolders(home);
    Files::MakeFolder(chosen.data);
    Files::MakeFolder(chosen.cache);
    // The lock file needs the folder to exist, and the database must not be opened while another
    // game uses it. `folders` is set last, so a step that throws leaves it as it was.
    chosen.lock = FolderLock(chosen.data, InUseMessage(home));
    KeyValueStore::Open(chosen.data / "settings.db");
    folders = std::move(chosen);
}

void Storage::Close() {
    // The store's last flush may hand a sync to the DiskQueue, so it is closed before the queue
    // finishes.
    KeyValueStore::Close();
    DiskQueue::Finish();  // every write handed in lands in these folders, while they are still this game's
    folders.reset();
}

bool Storage::IsOpen() {
    return folders.has_value();
}

std::string Storage::InUseMessage(const fs::path& home) {
    return fmt::format("Another game is already using {}. Close it, or start this one with --home DIR.",
                       DataFolderOf(home).string());
}

fs::path Storage::DataFolderOf(const fs::path& home) {
    return ChooseFolders(home).data;
}

const fs::path& Storage::DataFolder() {
    return Current().data;
}

const fs::path& Storage::CacheFolder() {
    return Current().cache;
}

const fs::path& Storage::PicturesFolder() {
    return Current().pictures;
}

fs::path Storage::RuntimeFolderOf(const fs::path& home) {
    return ChooseFolders(home).runtime;
}

const fs::path& Storage::RuntimeFolder() {
    return Current().runtime;
}
