#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Told.h"
#include "engine/storage/DiskQueue.h"
#include "engine/storage/FileDescriptor.h"
#include "engine/storage/Files.h"

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The entries are few and small, so all of them are held in memory and the file is touched only by Flush.
Database database(nullptr, sqlite3_close);
std::filesystem::path databaseFile;
std::map<std::string, std::string> entries;
std::set<std::string> changedKeys;

// A commit is written to the journal at once, where a killed process no longer loses it, but without waiting for the
// disk; the disk's thread then syncs the journal, which makes every commit before it safe from a power cut as well.
// The journal is copied into the file only once it has grown large, since the commit after a copy starts the journal
// again and syncs its header.
constexpr uintmax_t kLargestJournal = 1 << 20;
std::shared_ptr<std::atomic<bool>> syncAsked = std::make_shared<std::atomic<bool>>(false);
std::shared_future<void> lastSync;

bool SyncJournal(const std::filesystem::path& file) {
    const std::filesystem::path journal = file.string() + "-wal";
    std::error_code error;
    if (std::filesystem::file_size(journal, error) > kLargestJournal && !error) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        const Database checkpointer(opened, sqlite3_close);
        // The pragma, unlike the call, first reads the file and so learns that it is kept in WAL mode.
        return result == SQLITE_OK &&
               sqlite3_exec(opened, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    const FileDescriptor handle(open(journal.c_str(), O_RDONLY | O_CLOEXEC));
    return handle && fdatasync(handle.Get()) == 0;
}

void SyncLater() {
    if (syncAsked->exchange(true)) return;  // the sync already asked for has not begun, and will take this commit too
    lastSync = DiskQueue::Run([file = databaseFile, asked = syncAsked] {
                   asked->store(false);
                   if (!SyncJournal(file)) Log::Error("The settings could not be saved: {}", std::strerror(errno));
               }).share();
}

void WaitForSync() {
    if (lastSync.valid()) lastSync.wait();
    lastSync = {};
}

Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool Execute(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
    const Statement statement = Prepare(sql);
    int index = 0;
    for (const std::string_view text : arguments) {
        sqlite3_bind_text(statement.get(), ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

std::string Column(const Statement& row, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), index));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), index)) : std::string();
}

// The settings are the player's alone. SQLite gives its journal the database's permissions.
void KeepToOwner(const std::filesystem::path& file) {
    close(open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, Files::kOwnerOnly));
    for (const char* suffix : {"", "-wal", "-shm"}) chmod((file.string() + suffix).c_str(), Files::kOwnerOnly);
}

bool Load(const std::filesystem::path& file) {
    entries.clear();
    changedKeys.clear();
    KeepToOwner(file);
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    constexpr const char* kSetUp =
        // Each commit only writes, and the disk's thread syncs: see SyncLater. The first commit into an empty journal
        // syncs its header, so one is made here, before any frame.
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL); PRAGMA user_version = 1";
    if (sqlite3_exec(database.get(), kSetUp, nullptr, nullptr, nullptr) != SQLITE_OK) return false;

    const Statement rows = Prepare("SELECT key, value FROM entries");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) entries[Column(rows, 0)] = Column(rows, 1);
    return result == SQLITE_DONE;
}

bool IsDamaged() {
    const int error = sqlite3_errcode(database.get());
    return error == SQLITE_CORRUPT || error == SQLITE_NOTADB;
}

bool Store(const std::string& key) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) return Execute("DELETE FROM entries WHERE key = ?", {key});
    return Execute("REPLACE INTO entries VALUES (?, ?)", {key, entry->second});
}

}  // namespace

void KeyValueStore::Open(const std::filesystem::path& file) {
    databaseFile = file;
    if (Load(file)) return;
    if (IsDamaged()) {
        const std::string fault = sqlite3_errmsg(database.get());
        database.reset();
        const std::optional<std::filesystem::path> aside = Files::SetAside(file);
        if (!aside) {
            throw Told(fmt::format("The damaged settings in {} ({}) can't be set aside", file.string(), fault),
                       "_file_damaged", {file.string()});
        }
        if (Load(file)) {
            Log::Error("The settings in {} are damaged ({}): they are kept in {}, and the game starts without them.",
                       file.string(), fault, aside->filename().string());
            return;
        }
    }
    const std::string why = sqlite3_errmsg(database.get());
    const int error = sqlite3_errcode(database.get());
    if (error == SQLITE_FULL || (error == SQLITE_IOERR && sqlite3_system_errno(database.get()) == ENOSPC)) {
        throw Files::Full(fmt::format("Can't open {}: {}", file.string(), why));
    }
    if (error == SQLITE_READONLY && access(file.c_str(), W_OK) != 0) throw Files::Unwritable(file, why, false);
    throw std::runtime_error(fmt::format("Can't open {}: {}", file.string(), why));
}

void KeyValueStore::Close() {
    Flush();
    WaitForSync();
    database.reset();
    entries.clear();
    changedKeys.clear();
}

bool KeyValueStore::HasKey(const std::string& key) {
    return entries.contains(key);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? fallback : entry->second;
}

int KeyValueStore::GetInt(const std::string& key, int fallback) {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    const auto [entry, added] = entries.try_emplace(key, value);
    if (!added && entry->second == value) return;  // nothing for Flush to sync
    entry->second = value;
    changedKeys.insert(key);
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void KeyValueStore::DeleteKey(const std::string& key) {
    if (entries.erase(key) > 0) changedKeys.insert(key);
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : entries) changedKeys.insert(key);
    entries.clear();
}

void KeyValueStore::Flush() {
    if (!database || changedKeys.empty()) return;
    if (Execute("BEGIN") && std::all_of(changedKeys.begin(), changedKeys.end(), Store) && Execute("COMMIT")) {
        changedKeys.clear();
        SyncLater();
        return;
    }
    const std::string reason = sqlite3_errmsg(database.get());
    Execute("ROLLBACK");
    Log::Error("The settings could not be saved: {}", reason);
}
