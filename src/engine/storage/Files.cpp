#include "engine/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Strings.h"
#include "engine/storage/DiskQueue.h"
#include "engine/storage/FileDescriptor.h"

namespace fs = std::filesystem;

namespace {

template <class Buffer>
std::optional<Buffer> ReadWhole(const fs::path& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    Buffer content(size, 0);
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

// Makes the file, which must not be there yet, and removes it again when it can't be written whole.
bool WriteAndSync(const fs::path& file, ByteView content, unsigned mode) {
    const FileDescriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!output) return false;
    bool written = true;
    while (written && !content.empty()) {
        const ssize_t count = write(output.Get(), content.data(), content.size());
        written = count >= 0 || errno == EINTR;
        if (count > 0) content = content.subspan(count);
    }
    if (written && fdatasync(output.Get()) == 0) return true;
    unlink(file.c_str());
    return false;
}

// FAT and exFAT, and some network mounts, have no second names for a file.
bool HasNoLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

// A rename is only durable once the folder that holds the name is. A file system that can't sync a folder says so
// with EINVAL, and keeps the rename as well as it can.
bool SyncFolder(const fs::path& folder) {
    const FileDescriptor handle(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle && (fsync(handle.Get()) == 0 || errno == EINVAL);
}

// What has been handed to the disk's thread and not yet done there: the newest content of each file, or none where it
// is to be deleted. Each hand-over has a turn of its own, so that the work done clears only its own.
struct Pending {
    std::shared_ptr<const Bytes> content;
    uint64_t turn = 0;
};
std::mutex pendingMutex;
std::map<fs::path, Pending> pending;
uint64_t lastTurn = 0;

std::optional<Pending> PendingOf(const fs::path& file) {
    const std::lock_guard lock(pendingMutex);
    const auto entry = pending.find(file);
    return entry == pending.end() ? std::nullopt : std::optional(entry->second);
}

uint64_t HandOver(const fs::path& file, std::shared_ptr<const Bytes> content) {
    const std::lock_guard lock(pendingMutex);
    pending[file] = {std::move(content), ++lastTurn};
    return lastTurn;
}

void Done(const fs::path& file, uint64_t turn) {
    const std::lock_guard lock(pendingMutex);
    if (const auto entry = pending.find(file); entry != pending.end() && entry->second.turn == turn)
        pending.erase(entry);
}

// "settings.damaged-", which the time a file was set aside follows.
std::string AsidePrefixOf(const fs::path& file) {
    return file.stem().string() + ".damaged-";
}

// The files beside one whose names begin with its name, such as a database's log.
std::vector<fs::path> CompanionsOf(const fs::path& file) {
    const std::string name = file.filename().string();
    std::vector<fs::path> companions;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string other = entry->path().filename().string();
        if (other.size() > name.size() && other.starts_with(name)) companions.push_back(entry->path());
    }
    return companions;
}

// The time and the count of a name that SetAside gave, "20260314-120000" or "20260314-120000-2"; none for any other.
std::optional<std::pair<std::string, int>> AsideTagOf(std::string_view name, std::string_view prefix,
                                                      std::string_view extension) {
    constexpr size_t kTimeLength = 15;
    if (!name.starts_with(prefix) || !name.ends_with(extension)) return std::nullopt;
    const std::string_view tag = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isTime = [&](std::string_view text) {
        return text[8] == '-' && std::ranges::all_of(text.substr(0, 8), isDigit) &&
               std::ranges::all_of(text.substr(9), isDigit);
    };
    if (tag.size() < kTimeLength || !isTime(tag.substr(0, kTimeLength))) return std::nullopt;
    if (tag.size() == kTimeLength) return std::pair(std::string(tag), 1);
    const std::optional<int> attempt = ParseNumber<int>(tag.substr(kTimeLength + 1));
    if (tag[kTimeLength] != '-' || !attempt) return std::nullopt;
    return std::pair(std::string(tag.substr(0, kTimeLength)), *attempt);
}

// The files set aside from a file, each with its tag.
std::vector<std::pair<std::pair<std::string, int>, fs::path>> AsidesOf(const fs::path& file) {
    const std::string prefix = AsidePrefixOf(file);
    const std::string extension = file.extension().string();
    std::vector<std::pair<std::pair<std::string, int>, fs::path>> asides;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (const auto tag = AsideTagOf(name, prefix, extension)) asides.emplace_back(*tag, entry->path());
    }
    return asides;
}

// Those set aside from a file take no more room than the newest few do. The one just set aside is always among them,
// even where others were named while the clock ran ahead and so seem newer.
void ForgetOldAsides(const fs::path& file, const fs::path& justSetAside) {
    constexpr size_t kKept = Files::kAsidesKept;
    auto asides = AsidesOf(file);
    if (asides.size() <= kKept) return;
    std::ranges::sort(asides, std::greater());
    const auto latest = std::ranges::find(asides, justSetAside, [](const auto& entry) { return entry.second; });
    if (latest != asides.end()) std::rotate(asides.begin(), latest, latest + 1);
    std::error_code error;
    for (const auto& [tag, aside] : std::span(asides).subspan(kKept)) {
        for (const fs::path& companion : CompanionsOf(aside)) fs::remove(companion, error);
        fs::remove(aside, error);
    }
}

// The folders that lead to `folder`, itself included, that are not there yet.
std::vector<fs::path> MissingOnTheWayTo(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path place = fs::absolute(folder, error); !error && place.has_relative_path();
         place = place.parent_path()) {
        if (fs::exists(place, error)) break;
        missing.push_back(place);
    }
    return missing;
}

// The first folder from `folder` up to the root that someone other than the user and the superuser could change, and
// why; none when there is none. A folder that the others may write in but not take from, as /tmp is, passes.
std::optional<std::pair<fs::path, std::string>> ExposureOf(const fs::path& folder) {
    std::error_code error;
    fs::path place = fs::canonical(folder, error);
    if (error) return std::pair(folder, error.message());
    const uid_t user = geteuid();
    for (;;) {
        struct stat status{};
        if (stat(place.c_str(), &status) != 0) return std::pair(place, std::string(std::strerror(errno)));
        if (status.st_uid != user && status.st_uid != 0) return std::pair(place, std::string("it is another user's"));
        const bool othersWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        if (othersWrite && (status.st_mode & S_ISVTX) == 0) {
            return std::pair(place, std::string("other users may write in it"));
        }
        if (!place.has_relative_path()) return std::nullopt;
        place = place.parent_path();
    }
}

}  // namespace

std::optional<Bytes> Files::Read(const fs::path& file) {
    if (const std::optional<Pending> handedOver = PendingOf(file)) {
        return handedOver->content ? std::optional(*handedOver->content) : std::nullopt;
    }
    return ReadWhole<Bytes>(file);
}

std::optional<std::string> Files::ReadText(const fs::path& file) {
    if (const std::optional<Pending> handedOver = PendingOf(file)) {
        if (!handedOver->content) return std::nullopt;
        return std::string(handedOver->content->begin(), handedOver->content->end());
    }
    return ReadWhole<std::string>(file);
}

bool Files::Write(const fs::path& file, ByteView content, unsigned mode) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path temporary = file.string() + ".part";
    Delete(temporary);
    errno = 0;
    if (WriteAndSync(temporary, content, mode)) {
        fs::rename(temporary, file, error);
        if (!error) return SyncFolder(file.parent_path());
        errno = error.value();
    }
    const int why = errno;
    Delete(temporary);
    errno = why;
    return false;
}

bool Files::IsFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

int (*Files::linkFile)(const char* existing, const char* name) = link;

bool Files::WriteNew(const fs::path& file, ByteView content, unsigned mode) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path temporary = file.string() + ".part";
    Delete(temporary);
    // A second name for the written file, which unlike a rename refuses a name that is taken.
    const bool written = WriteAndSync(temporary, content, mode);
    bool named = written && linkFile(temporary.c_str(), file.c_str()) == 0;
    const bool hasNoLinks = written && !named && HasNoLinks(errno);
    Delete(temporary);
    // Else the file is made under its own name, which refuses one that is taken as well; a power cut may leave it
    // shorter there, but never in the place of another.
    if (hasNoLinks) named = WriteAndSync(file, content, mode);
    return named && SyncFolder(file.parent_path());
}

bool Files::WriteText(const fs::path& file, std::string_view content, unsigned mode) {
    return Write(file, AsBytes(content), mode);
}

void Files::MakeFolder(const fs::path& folder) {
    const auto refuseExposed = [](const fs::path& place) {
        if (const std::optional<std::pair<fs::path, std::string>> exposed = ExposureOf(place)) {
            throw Exposed(exposed->first, exposed->second);
        }
    };
    std::error_code error;
    const std::vector<fs::path> made = MissingOnTheWayTo(folder);
    refuseExposed(made.empty() ? folder : made.back().parent_path());  // before anything is made there
    fs::create_directories(folder, error);
    if (error) throw Unwritable(folder, error.message());
    // What the game makes for itself is its user's to write, whatever the umask would allow.
    for (const fs::path& place : made) {
        fs::permissions(place, fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove, error);
    }
    refuseExposed(folder);
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder, std::strerror(errno));
}

std::shared_future<bool> Files::WriteInTurn(const fs::path& file, Bytes content, unsigned mode,
                                            std::function<void()> afterwards) {
    auto shared = std::make_shared<const Bytes>(std::move(content));
    const uint64_t turn = HandOver(file, shared);
    return DiskQueue::Run([file, shared, mode, turn, afterwards = std::move(afterwards)] {
               const bool written = Write(file, *shared, mode);
               if (written && afterwards) afterwards();
               Done(file, turn);
               return written;
           })
        .share();
}

bool Files::Exists(const fs::path& file) {
    if (const std::optional<Pending> handedOver = PendingOf(file)) return handedOver->content != nullptr;
    std::error_code error;
    return fs::is_regular_file(file, error);
}

bool Files::Delete(const fs::path& file) {
    if (const std::optional<Pending> handedOver = PendingOf(file)) {
        const uint64_t turn = HandOver(file, nullptr);
        DiskQueue::Run([file, turn] {
            unlink(file.c_str());
            Done(file, turn);
        });
        return handedOver->content != nullptr;
    }
    return unlink(file.c_str()) == 0;
}

std::optional<fs::path> Files::SetAside(const fs::path& file) {
    const std::string time = fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::chrono::system_clock::now()));
    const std::string name = file.filename().string();
    // One set aside later in the same second counts on from the latest, whatever was forgotten since.
    int latest = 0;
    for (const auto& [tag, path] : AsidesOf(file)) {
        if (tag.first == time) latest = std::max(latest, tag.second);
    }
    fs::path aside;
    for (int attempt = latest + 1; aside.empty() || fs::exists(aside); ++attempt) {
        const std::string tag = attempt == 1 ? time : fmt::format("{}-{}", time, attempt);
        aside =
            fs::path(file).replace_filename(fmt::format("{}{}{}", AsidePrefixOf(file), tag, file.extension().string()));
    }

    std::error_code error;
    const std::vector<fs::path> companions = CompanionsOf(file);
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    for (const fs::path& companion : companions) {
        fs::rename(companion, aside.string() + companion.filename().string().substr(name.size()), error);
    }
    ForgetOldAsides(file, aside);
    SyncFolder(file.parent_path());
    return aside;
}

std::vector<fs::path> Files::Below(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (Exists(entry->path())) files.push_back(entry->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool Files::IsPlainName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isForbidden);
}
