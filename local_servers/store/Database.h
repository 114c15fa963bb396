// The servers' SQLite file: named records, each a text of a version that belongs to an owner. Failures throw
// std::runtime_error.
//
// Each opening of a sound file first keeps a copy of it beside it, under CopyOf's names, the newest first: a start
// that spoils the records leaves those of the starts before. A file that is missing, empty or damaged while a sound
// copy is there is set aside under a name of its own and replaced by the newest sound copy, and the log says so.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace servers {

class Database {
public:
    static constexpr int kCopies = 3;

    /// The disk has no room for a write. Nothing of the transaction is kept.
    struct Full : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Throws Files::Unwritable when the file's folder can't be written.
    explicit Database(const std::filesystem::path& file);

    /// realm.sqlite's newest copy is realm.previous.sqlite, the next realm.previous-2.sqlite, up to kCopies.
    static std::filesystem::path CopyOf(const std::filesystem::path& file, int generation = 1);

    void Begin();
    void Commit();
    /// Does nothing outside a transaction.
    void Rollback() noexcept;

    struct Entry {
        std::string body;
        int version = 0;  // of the record's form; 0 in a file from before records had versions
    };
    std::optional<Entry> Read(std::string_view owner, std::string_view name);
    void Write(std::string_view owner, std::string_view name, std::string_view body, int version);
    void EraseAllOf(std::string_view owner);

private:
    void Open(const std::filesystem::path& file);
    /// Replaces the open file, which was missing or is not a sound realm for `fault`, by its newest sound copy, if it
    /// has one.
    void Recover(const std::filesystem::path& file, bool missing, const std::string& fault);
    void KeepCopy(const std::filesystem::path& file);

    /// Returns the columns of the first row, if there is one.
    std::optional<std::vector<std::string>> Run(const char* sql,
                                                std::initializer_list<std::string_view> arguments = {});
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace servers
