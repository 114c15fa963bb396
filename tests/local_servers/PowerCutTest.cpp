// What a reply says was done outlasts a power cut: a disk that loses every write that was not synced.
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <sqlite3.h>

#include "local_servers/books/Inventory.h"
#include "tests/support/ServersTest.h"

namespace {

namespace fs = std::filesystem;

// Files as a power cut would leave them: each as it was at its last sync, or missing when it was never synced. While
// it lives, every file that SQLite opens goes through it.
class SyncedDisk {
public:
    // Starts from a copy of the default VFS, so whatever is not replaced here still runs the
    // platform's own code.
    SyncedDisk() {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "synced-disk";
        // SQLite allocates this many bytes for each open file: our File comes first and the real
        // VFS's file object directly behind it.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = Open;
        vfs.xDelete = Delete;
        // Registered as the default, so connections that name no VFS use it. It must be in place
        // before the servers open their database.
        sqlite3_vfs_register(&vfs, 1);
    }
    // SQLite keeps the address of vfs, and pAppData points back to this object, so a copy would
    // still lead to the original.
    SyncedDisk(const SyncedDisk&) = delete;
    ~SyncedDisk() {
        sqlite3_vfs_unregister(&vfs);
        // Registering the real VFS again with 1 makes it the default once more, for the tests that
        // follow.
        sqlite3_vfs_register(real, 1);
    }

    // Writes into `into` what a power cut now would leave of the files of a folder.
    void CutInto(const fs::path& folder, const fs::path& into) const {
        // Syncs may come from another thread while the files are copied out.
        const std::lock_guard lock(mutex);
        for (const auto& [name, content] : synced) {
            // Names are stored in canonical form, so the folder must be canonical too or nothing
            // matches. A journal synced beside the database is copied along with it, and SQLite
            // can recover from it on opening.
            if (fs::path(name).parent_path() != folder) continue;
            std::FILE* file = std::fopen((into / fs::path(name).filename()).c_str(), "wb");
            std::fwrite(content.data(), 1, content.size(), file);
            std::fclose(file);
        }
    }

private:
    struct File {
        sqlite3_file base;
        SyncedDisk* disk;
        std::string* name;  // none for a temporary file
        // The real file object begins right after this struct, in the extra room asked for through
        // szOsFile.
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    // The cast holds because base is the first member of File.
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* opened, int flags, int* outFlags) {
        auto* disk = static_cast<SyncedDisk*>(vfs->pAppData);
        File& file = Of(opened);
        // The real VFS is passed rather than ours, whose pAppData holds a SyncedDisk that the real
        // code would misread.
        const int status = disk->real->xOpen(disk->real, name, file.Real(), flags, outFlags);
        if (status != SQLITE_OK) {
            // Null methods tell SQLite that there is nothing to close, so Close never sees a File
            // whose name was not set.
            file.base.pMethods = nullptr;
            return status;
        }
        file.base.pMethods = &kMethods;
        file.disk = disk;
        // The canonical path gives a file the same key in Open, Delete and CutInto, however it was
        // spelled. Close frees the string.
        file.name = name ? new std::string(fs::weakly_canonical(name).string()) : nullptr;
        return SQLITE_OK;
    }

    static int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
        auto* disk = static_cast<SyncedDisk*>(vfs->pAppData);
        {
            const std::lock_guard lock(disk->mutex);
            // A deletion counts as lasting at once, whether or not the folder is synced.
            disk->synced.erase(fs::weakly_canonical(name).string());
        }
        return disk->real->xDelete(disk->real, name, syncFolder);
    }

    // After a successful sync the whole file is read back and replaces its former snapshot. With
    // 8192 bytes synced and 4096 more written afterwards, a power cut leaves the 8192.
    static int Sync(sqlite3_file* synced, int flags) {
        File& file = Of(synced);
        const int status = file.Real()->pMethods->xSync(file.Real(), flags);
        // A failed sync promises nothing, so the older snapshot stands. Temporary files have no
        // name to be kept under.
        if (status != SQLITE_OK || !file.name) return status;
        sqlite3_int64 size = 0;
        file.Real()->pMethods->xFileSize(file.Real(), &size);
        std::string content(static_cast<size_t>(size), '\0');
        file.Real()->pMethods->xRead(file.Real(), content.data(), static_cast<int>(size), 0);
        const std::lock_guard lock(file.disk->mutex);
        file.disk->synced[*file.name] = std::move(content);
        return status;
    }

    static int Close(sqlite3_file* closed) {
        File& file = Of(closed);
        // Only the name is ours to free: the memory of File itself belongs to SQLite. Deleting a
        // null name does nothing.
        delete file.name;
        return file.Real()->pMethods->xClose(file.Real());
    }

    // The rest passes straight through.
    template <auto Method, class... Arguments>
    static int Pass(sqlite3_file* file, Arguments... arguments) {
        // Method picks the entry in the real file's own table, which is called with the real file
        // in place of ours.
        return (Of(file).Real()->pMethods->*Method)(Of(file).Real(), arguments...);
    }
    // Written out by hand because it returns nothing, while Pass returns an int.
    static void ShmBarrier(sqlite3_file* file) { Of(file).Real()->pMethods->xShmBarrier(Of(file).Real()); }

    // Version 3 tells SQLite that the shared memory and fetch entries are present. The shared
    // memory ones are what write-ahead logging uses between connections.
    static constexpr sqlite3_io_methods kMethods = {
        .iVersion = 3,
        .xClose = Close,
        .xRead = Pass<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        .xWrite = Pass<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
        .xTruncate = Pass<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        .xSync = Sync,
        .xFileSize = Pass<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
        .xLock = Pass<&sqlite3_io_methods::xLock, int>,
        .xUnlock = Pass<&sqlite3_io_methods::xUnlock, int>,
        .xCheckReservedLock = Pass<&sqlite3_io_methods::xCheckReservedLock, int*>,
        .xFileControl = Pass<&sqlite3_io_methods::xFileControl, int, void*>,
        .xSectorSize = Pass<&sqlite3_io_methods::xSectorSize>,
        .xDeviceCharacteristics = Pass<&sqlite3_io_methods::xDeviceCharacteristics>,
        .xShmMap = Pass<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
        .xShmLock = Pass<&sqlite3_io_methods::xShmLock, int, int, int>,
        .xShmBarrier = ShmBarrier,
        .xShmUnmap = Pass<&sqlite3_io_methods::xShmUnmap, int>,
        .xFetch = Pass<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
        .xUnfetch = Pass<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };

    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    mutable std::mutex mutex;
    std::map<std::string, std::string> synced;
};

// Every record in a database file, by its owner and name; none when it has no records.
std::map<std::string, std::string> RecordsIn(const fs::path& file) {
    sqlite3* opened = nullptr;
    // Opening a missing file gives an empty database, so a file that was never synced yields no
    // records instead of stopping the test.
    sqlite3_open(file.c_str(), &opened);
    // SQLite wants the handle closed even when opening failed, so it is owned from here on
    // whatever the status was.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    std::map<std::string, std::string> records;
    const auto add = [](void* into, int, char** columns, char**) {
        (*static_cast<std::map<std::string, std::string>*>(into))[fmt::format("{} {}", columns[0], columns[1])] =
            fmt::format("{} {}", columns[2], columns[3]);
        // Anything but 0 would end the query after this row.
        return 0;
    };
    sqlite3_exec(connection.get(), "SELECT owner, name, body, version FROM records", add, &records, nullptr);
    return records;
}

// The disk comes first, so that the servers' records go through it.
class PowerCutTest : private SyncedDisk, public ServersTest {
protected:
    // What a power cut after the last reply would leave holds all that the servers had committed by then.
    void CutThePower(const std::string& after) {
        SCOPED_TRACE(after);
        const fs::path realm = fs::weakly_canonical(home.path / "realm.sqlite");
        const std::map<std::string, std::string> committed = RecordsIn(realm);
        // Without a change since the last cut, the comparison below would pass without showing
        // anything about this request.
        EXPECT_NE(committed, lastCommitted) << "the request wrote nothing";
        lastCommitted = committed;

        const TemporaryFolder afterwards;
        CutInto(realm.parent_path(), afterwards.path);
        const std::map<std::string, std::string> kept = RecordsIn(afterwards.path / "realm.sqlite");
        std::vector<std::string> lost;
        for (const auto& [record, content] : committed) {
            // An outdated record counts as lost too: if version 3 was committed and version 2 was
            // kept, the contents differ.
            if (!kept.contains(record) || kept.at(record) != content) lost.push_back(record);
        }
        EXPECT_THAT(lost, testing::IsEmpty()) << "of " << committed.size() << " records";
    }

    // Carried from one cut to the next within a test. It starts empty, so the first cut needs at
    // least one record.
    std::map<std::string, std::string> lastCommitted;
};

TEST_F(PowerCutTest, NothingThatWasAnsweredIsLost) {
    // Logging in comes before SignIn so that the sign-up is checked for itself, before later
    // writes could sync it along.
    ASSERT_EQ(client->LogIn().result(), OneMessage::RESULT_SUCCESS);
    CutThePower("a new player's sign-up");
    client->SignIn();
    CutThePower("the sign-in");

    Arrange([](const servers::Account& account) { servers::Inventory(account).SetCount(ItemID::Beads, 1000); });
    // The id arrives as text, and stoi throws if it does not begin with a number.
    const int daily = std::stoi(client->refresh.dailyshop());
    ASSERT_EQ(client->Ask(OneMessage::SHOPBUY, fmt::format("id: {}", daily)).result(), OneMessage::RESULT_SUCCESS);
    CutThePower("a purchase");

    ASSERT_EQ(client->Ask(OneMessage::STAGECLEAR, "stageId: 20000 playTime: 1").result(), OneMessage::RESULT_SUCCESS);
    CutThePower("a stage clear");
}

}  // namespace
