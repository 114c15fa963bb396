// The servers' SQLite file: named records, each a text of a version that belongs to an owner. Failures throw
// std::runtime_error.
//
// An opening of a sound file copies it before its first write, and keeps the copy beside it once a write has been
// committed, under CopyOf's names, the newest first: a start that spoils the records leaves those of the starts
// before, and one that fails before it has committed anything leaves the copies as they were. A file is sound when
// SQLite's quick check passes and it has every column that these servers read. One that is missing, empty or damaged
// while a sound copy is there is set aside under a name of its own and replaced by the newest sound copy, and the log
// says so. A commit returns once it is on the disk.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Files.h"

struct sqlite3;

namespace servers {

class Database {
public:
    static constexpr int kCopies = 3;

    /// The disk has no room for a write, or for the opening. Nothing of the transaction is kept.
    struct Full : Files::Full {
        using Files::Full::Full;
    };

    /// Throws Files::Unwritable when the file or its folder can't be written, and Full when the disk has no room to
    /// open it.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    ~Database();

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
    void Erase(std::string_view owner, std::string_view name);
    void EraseAllOf(std::string_view owner);
    /// The names of an owner's records, in their order.
    std::vector<std::string> NamesOf(std::string_view owner);

private:
    void Open();
    /// Replaces the open file, which was missing or is not a sound realm for `fault`, by its newest sound copy, if it
    /// has one.
    void Recover(bool missing, const std::string& fault);
    /// The copy of the file as it was at the opening is made before the first write, and turned in among the copies
    /// after the first commit.
    void BeforeWriting();
    void AfterCommit();
    std::filesystem::path PartialCopy() const;
    void DropCopy() const noexcept;

    /// Returns the columns of the first row, if there is one; `each` is given the first column of every row.
    std::optional<std::vector<std::string>> Run(const char* sql, std::initializer_list<std::string_view> arguments = {},
                                                const std::function<void(std::string)>& each = {});
    /// After a write: keeps the copy once it is committed, where no transaction holds it back.
    void AfterWrite();
    [[noreturn]] void Fail() const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    enum class Copy { None, Due, Made, Kept, Failed } copy = Copy::None;
};

}  // namespace servers
