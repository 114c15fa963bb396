#include "local_servers/store/Database.h"

#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/Files.h"

namespace servers {

namespace {

/// The records are the players' own. SQLite gives its log and shared-memory files the database's permissions.
void MakeOwnerOnly(const std::filesystem::path& file) {
    const FileDescriptor made(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, Files::kOwnerOnly));
    if (!made || fchmod(made.Get(), Files::kOwnerOnly) != 0) {
        throw std::runtime_error(fmt::format("The servers' database {} can't be kept private", file.string()));
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    const bool existed = std::filesystem::exists(file);
    MakeOwnerOnly(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    if (status != SQLITE_OK) Fail();

    // With a write-ahead log, a commit survives the death of the process without waiting for the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    if (existed) {
        const std::filesystem::path previous = PreviousCopy(file);
        std::filesystem::remove(previous);
        MakeOwnerOnly(previous);
        // Unlike a copy of the file, this takes in what the write-ahead log holds. It may fill an empty file.
        Run("VACUUM INTO ?", {previous.string()});
    }
    Run("CREATE TABLE IF NOT EXISTS records (owner TEXT, name TEXT, body TEXT NOT NULL, "
        "version INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (owner, name))");
    if (Run("SELECT COUNT(*) FROM pragma_table_info('records') WHERE name = 'version'")->front() == "0") {
        Run("ALTER TABLE records ADD COLUMN version INTEGER NOT NULL DEFAULT 0");
    }
}

std::filesystem::path Database::PreviousCopy(const std::filesystem::path& file) {
    return std::filesystem::path(file).replace_filename(file.stem().string() + ".previous" + file.extension().string());
}

void Database::Begin() {
    Run("BEGIN IMMEDIATE");
}

void Database::Commit() {
    Run("COMMIT");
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
    Run("INSERT OR REPLACE INTO records (owner, name, body, version) VALUES (?, ?, ?, ?)",
        {owner, name, body, std::to_string(version)});
}

void Database::EraseAllOf(std::string_view owner) {
    Run("DELETE FROM records WHERE owner = ?", {owner});
}

std::optional<std::vector<std::string>> Database::Run(const char* sql,
                                                      std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int position = 1;
    for (const std::string_view text : arguments) {
        sqlite3_bind_text(statement, position++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    const int status = sqlite3_step(statement);
    if (status == SQLITE_DONE) return std::nullopt;
    if (status != SQLITE_ROW) Fail();
    std::vector<std::string> columns;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        columns.emplace_back(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    return columns;
}

void Database::Fail() const {
    throw std::runtime_error(fmt::format("The servers' database: {}", sqlite3_errmsg(connection.get())));
}

}  // namespace servers
