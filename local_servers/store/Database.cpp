#include "local_servers/store/Database.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Told.h"
#include "engine/storage/FileDescriptor.h"
#include "engine/storage/Files.h"

namespace servers {

namespace fs = std::filesystem;

namespace {

/// Long enough for another connection's transaction, short enough to tell a stuck one.
constexpr int kBusyTimeoutMs = 5000;

/// The records are the players' own. SQLite gives its log and shared-memory files the database's permissions.
void MakeOwnerOnly(const fs::path& file) {
    const FileDescriptor made(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, Files::kOwnerOnly));
    if (!made) {
        const std::string why = std::strerror(errno);
        if (errno == ENOSPC) throw Database::Full(fmt::format("The servers' database {}: {}", file.string(), why));
        // A file that was made read-only in a folder that can be written is the one to name.
        const bool fileAlone = fs::exists(file) && access(file.parent_path().c_str(), W_OK | X_OK) == 0;
        throw Files::Unwritable(fileAlone ? file : file.parent_path(), why, !fileAlone);
    }
    if (fchmod(made.Get(), Files::kOwnerOnly) != 0) {
        throw Told(fmt::format("The servers' database {} can't be kept private", file.string()),
                   "_servers_file_exposed", {file.string()});
    }
}

/// The write-ahead log and the shared memory that go with a database file.
std::vector<fs::path> CompanionsOf(const fs::path& file) {
    return {file.string() + "-wal", file.string() + "-shm"};
}

/// Throws what the connection's last failure was: Database::Full when the disk had no room for it, however SQLite
/// came upon that.
[[noreturn]] void Throw(sqlite3* connection, std::string_view what) {
    const bool full = sqlite3_errcode(connection) == SQLITE_FULL ||
                      (sqlite3_errcode(connection) == SQLITE_IOERR && sqlite3_system_errno(connection) == ENOSPC);
    const std::string message = fmt::format("{}: {}", what, sqlite3_errmsg(connection));
    if (full) throw Database::Full(message);
    throw std::runtime_error(message);
}

/// The columns of `records` that these servers read and write. A file from before records had versions lacks
/// `version`, which the opening adds.
constexpr std::array<std::string_view, 3> kColumns = {"owner", "name", "body"};

/// What keeps a database from being a sound realm; none when it is one. Reads it only, and throws when it can't be
/// read for another cause than damage, such as a lock that another program holds for long.
std::optional<std::string> FaultOf(sqlite3* connection) {
    std::vector<std::string> rows;
    const auto collect = [](void* into, int, char** columns, char**) {
        static_cast<std::vector<std::string>*>(into)->emplace_back(columns[0] ? columns[0] : "");
        return 0;
    };
    if (sqlite3_exec(connection, "PRAGMA quick_check", collect, &rows, nullptr) != SQLITE_OK) {
        const int error = sqlite3_errcode(connection);
        if (error == SQLITE_CORRUPT || error == SQLITE_NOTADB) return sqlite3_errmsg(connection);
        Throw(connection, "The servers' database can't be checked");
    }
    if (rows != std::vector<std::string>{"ok"}) return rows.empty() ? "it can't be checked" : rows.front();
    rows.clear();
    sqlite3_exec(connection, "SELECT name FROM pragma_table_info('records')", collect, &rows, nullptr);
    if (rows.empty()) return "it holds no records";
    for (const std::string_view column : kColumns) {
        if (std::ranges::find(rows, column) == rows.end()) return fmt::format("its records have no {}", column);
    }
    return std::nullopt;
}

bool IsSoundCopy(const fs::path& copy) {
    if (!fs::exists(copy)) return false;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    try {
        return status == SQLITE_OK && !FaultOf(connection.get());
    } catch (const std::runtime_error&) {
        return false;
    }
}

void SyncFile(const fs::path& file) {
    const FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (descriptor) fsync(descriptor.Get());
}

/// Sets a damaged file aside, or else refuses to start over it.
std::string Aside(const fs::path& file) {
    const std::optional<fs::path> aside = Files::SetAside(file);
    if (!aside) {
        throw Told(fmt::format("The servers' damaged database {} can't be set aside", file.string()), "_file_damaged",
                   {file.string()});
    }
    return aside->filename().string();
}

}  // namespace

Database::Database(const fs::path& file) : file(file), connection(nullptr, sqlite3_close) {
    Files::MakeFolder(file.parent_path());
    const bool missing = !fs::exists(file);
    Open();
    if (const std::optional<std::string> fault = FaultOf(connection.get())) {
        Recover(missing, *fault);
    } else {
        copy = Copy::Due;
    }
    // Each commit waits until its log is on the disk, so that what a reply says was done outlasts a power cut too.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    Run("CREATE TABLE IF NOT EXISTS records (owner TEXT, name TEXT, body TEXT NOT NULL, "
        "version INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (owner, name))");
    if (Run("SELECT COUNT(*) FROM pragma_table_info('records') WHERE name = 'version'")->front() == "0") {
        Run("ALTER TABLE records ADD COLUMN version INTEGER NOT NULL DEFAULT 0");
    }
}

void Database::Open() {
    MakeOwnerOnly(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    if (status != SQLITE_OK) Fail();
    sqlite3_busy_timeout(connection.get(), kBusyTimeoutMs);
}

void Database::Recover(bool missing, const std::string& fault) {
    int generation = 1;
    while (generation <= kCopies && !IsSoundCopy(CopyOf(file, generation))) ++generation;
    const bool hasCopy = generation <= kCopies;
    const bool empty = missing || (fs::file_size(file) == 0 && !fs::exists(CompanionsOf(file)[0]));
    if (empty && !hasCopy) return;  // a new realm, or one whose first start ended before it had any records

    connection.reset();
    if (!hasCopy) {
        Log::Error(
            "The servers' records in {} are damaged ({}) and no sound copy of them was found: they are kept in "
            "{}, and the servers start with no accounts.",
            file.string(), fault, Aside(file));
        Open();
        return;
    }

    const std::string kept = empty ? "" : fmt::format(", and the damaged file is kept in {}", Aside(file));
    for (const fs::path& companion : CompanionsOf(file)) fs::remove(companion);
    const fs::path copy = CopyOf(file, generation);
    const fs::path restoring = fs::path(file).replace_extension(".restoring" + file.extension().string());
    fs::copy_file(copy, restoring, fs::copy_options::overwrite_existing);
    fs::permissions(restoring, fs::perms::owner_read | fs::perms::owner_write);
    SyncFile(restoring);
    fs::rename(restoring, file);
    SyncFile(file.parent_path());
    const std::string found = missing ? "missing" : empty ? "empty" : fmt::format("damaged ({})", fault);
    Log::Error("The servers' records in {} are {}: they start from {}, the copy of an earlier start{}.", file.string(),
               found, copy.filename().string(), kept);
    Open();
    if (const std::optional<std::string> stillFaulty = FaultOf(connection.get())) {
        throw std::runtime_error(
            fmt::format("The servers' database {} can't be restored: {}", file.string(), *stillFaulty));
    }
}

Database::~Database() {
    if (copy == Copy::Made) DropCopy();
}

fs::path Database::PartialCopy() const {
    return fs::path(file).replace_extension(".copying" + file.extension().string());
}

void Database::BeforeWriting() {
    if (copy != Copy::Due) return;
    copy = Copy::Failed;
    try {
        const fs::path partial = PartialCopy();
        fs::remove(partial);
        MakeOwnerOnly(partial);
        // Unlike a copy of the file, this takes in what the write-ahead log holds. It fills an empty file.
        Run("VACUUM INTO ?", {partial.string()});
        SyncFile(partial);
        copy = Copy::Made;
    } catch (const std::exception& error) {
        DropCopy();
        Log::Error("The servers kept no copy of {} at this start: {}", file.string(), error.what());
    }
}

void Database::AfterCommit() {
    if (copy != Copy::Made) return;
    copy = Copy::Kept;
    // The copy is whole before it takes the place of the newest, and the oldest makes way only then.
    try {
        for (int generation = kCopies - 1; generation >= 1; --generation) {
            const fs::path older = CopyOf(file, generation);
            if (fs::exists(older)) fs::rename(older, CopyOf(file, generation + 1));
        }
        fs::rename(PartialCopy(), CopyOf(file));
        SyncFile(file.parent_path());
    } catch (const std::exception& error) {
        DropCopy();
        Log::Error("The servers kept no copy of {} at this start: {}", file.string(), error.what());
    }
}

void Database::DropCopy() const noexcept {
    std::error_code ignored;
    fs::remove(PartialCopy(), ignored);
}

fs::path Database::CopyOf(const fs::path& file, int generation) {
    const std::string tag = generation == 1 ? "previous" : fmt::format("previous-{}", generation);
    return fs::path(file).replace_filename(
        fmt::format("{}.{}{}", file.stem().string(), tag, file.extension().string()));
}

void Database::Begin() {
    BeforeWriting();
    Run("BEGIN IMMEDIATE");
}

void Database::Commit() {
    Run("COMMIT");
    AfterCommit();
}

void Database::Rollback() noexcept {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<Database::Entry> Database::Read(std::string_view owner, std::string_view name) {
    const auto row = Run("SELECT body, version FROM records WHERE owner = ? AND name = ?", {owner, name});
    if (!row) return std::nullopt;
    return Entry{.body = row->at(0), .version = std::stoi(row->at(1))};
}

void Database::Write(std::string_view owner, std::string_view name, std::string_view body, int version) {
    BeforeWriting();
    Run("INSERT OR REPLACE INTO records (owner, name, body, version) VALUES (?, ?, ?, ?)",
        {owner, name, body, std::to_string(version)});
    AfterWrite();
}

void Database::Erase(std::string_view owner, std::string_view name) {
    BeforeWriting();
    Run("DELETE FROM records WHERE owner = ? AND name = ?", {owner, name});
    AfterWrite();
}

void Database::EraseAllOf(std::string_view owner) {
    BeforeWriting();
    Run("DELETE FROM records WHERE owner = ?", {owner});
    AfterWrite();
}

std::vector<std::string> Database::NamesOf(std::string_view owner) {
    std::vector<std::string> names;
    Run("SELECT name FROM records WHERE owner = ? ORDER BY name", {owner},
        [&](std::string name) { names.push_back(std::move(name)); });
    return names;
}

void Database::AfterWrite() {
    if (sqlite3_get_autocommit(connection.get()) != 0) AfterCommit();
}

std::optional<std::vector<std::string>> Database::Run(const char* sql,
                                                      std::initializer_list<std::string_view> arguments,
                                                      const std::function<void(std::string)>& each) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int position = 1;
    for (const std::string_view text : arguments) {
        sqlite3_bind_text(statement, position++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    const auto text = [&](int column) {
        const auto* letters = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(letters, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    };
    std::optional<std::vector<std::string>> first;
    for (int status = sqlite3_step(statement); status != SQLITE_DONE; status = sqlite3_step(statement)) {
        if (status != SQLITE_ROW) Fail();
        if (!first) {
            first.emplace();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) first->push_back(text(column));
        }
        if (!each) break;
        each(text(0));
    }
    return first;
}

void Database::Fail() const {
    Throw(connection.get(), "The servers' database");
}

}  // namespace servers
