// Whole files. Nothing here throws, and everything may be called from any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"

class Files {
public:
    // A folder that the game needs to write in, or a file in such a folder, can't be written. The message is fit for a
    // log.
    struct Unwritable : std::runtime_error {
        Unwritable(const std::filesystem::path& place, const std::string& why, bool isFolder = true)
            : runtime_error("Can't write to " + place.string() + ": " + why), place(place), isFolder(isFolder) {}
        std::filesystem::path place;
        bool isFolder;
    };
    // The disk has no room for what the game must write. The message is fit for a log.
    struct Full : std::runtime_error {
        using runtime_error::runtime_error;
    };
    // Another user could change the folder, or one that it lies in: `place` is the first such on the way to the root.
    // The message is fit for a log.
    struct Exposed : std::runtime_error {
        Exposed(const std::filesystem::path& place, const std::string& why)
            : runtime_error("Another user could change " + place.string() + ": " + why), place(place) {}
        std::filesystem::path place;
    };
    // Makes the folder and what leads to it, closed to others' writing. Every folder from it up to the root must be the
    // user's or the superuser's, and written by them alone (a sticky folder such as /tmp, in which no one may move or
    // remove what is another's, may be open to all). Throws Exposed, or Unwritable.
    static void MakeFolder(const std::filesystem::path& folder);

    static constexpr unsigned kEveryone = 0666;  // as far as the umask allows
    static constexpr unsigned kOwnerOnly = 0600;

    // None when the file is missing or can't be read.
    static std::optional<Bytes> Read(const std::filesystem::path& file);
    static std::optional<std::string> ReadText(const std::filesystem::path& file);

    // Makes the folder, writes to a temporary name, syncs, renames and syncs the folder: the file holds the old content
    // or the new one, whenever the process dies or the power fails, and the new one once this returns true. False when
    // it could not be written, with errno saying why.
    static bool Write(const std::filesystem::path& file, ByteView content, unsigned mode = kEveryone);
    // Whether an errno says that the disk, or the user's share of it, has no room.
    static bool IsFull(int error);
    static bool WriteText(const std::filesystem::path& file, std::string_view content, unsigned mode = kEveryone);
    // As Write, for a file that must not be there yet: false, and the file that is there left as it was, when it is.
    // Where the file system has no hard links, the file is made under its own name at once.
    static bool WriteNew(const std::filesystem::path& file, ByteView content, unsigned mode = kEveryone);
    // How WriteNew gives the written file its name, as link(2) does. A test puts in one that fails as a file system
    // without hard links does.
    static int (*linkFile)(const char* existing, const char* name);
    // Hands the write to the disk's thread (see DiskQueue), where it is done as Write does it, and `afterwards` once it
    // has been written; the caller goes on at once. Until then Read, ReadText and Exists already see the new content,
    // and a Delete is done in turn after it. Whatever tells the player that it has been saved waits for the result.
    static std::shared_future<bool> WriteInTurn(const std::filesystem::path& file, Bytes content,
                                                unsigned mode = kEveryone, std::function<void()> afterwards = {});

    static bool Exists(const std::filesystem::path& file);
    // False when there was no such file.
    static bool Delete(const std::filesystem::path& file);
    // Moves a damaged file, with the files whose names begin with its name (a database's log), to a name of its own
    // beside it, "settings.damaged-20260314-120000.db", where nothing reads or replaces it, and forgets all but the
    // newest kAsidesKept set aside from it. None when it could not be moved.
    static constexpr size_t kAsidesKept = 3;
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
    // The files in a folder and its sub-folders, sorted; none when the folder is missing.
    static std::vector<std::filesystem::path> Below(const std::filesystem::path& folder);

    // Whether a text from outside can be used as one segment of a path: not empty, "." or "..", and without
    // separators or control characters.
    static bool IsPlainName(std::string_view name);
};
