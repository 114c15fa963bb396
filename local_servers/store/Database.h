// The servers' SQLite file: named records, each a text of a version that belongs to an owner. Failures throw
// std::runtime_error.
//
// Opening a file that exists first copies it whole beside it, under PreviousCopy's name, in place of the last copy: a
// start that spoils the records leaves those of the start before.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace servers {

class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// realm.sqlite's is realm.previous.sqlite.
    static std::filesystem::path PreviousCopy(const std::filesystem::path& file);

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
    /// Returns the columns of the first row, if there is one.
    std::optional<std::vector<std::string>> Run(const char* sql,
                                                std::initializer_list<std::string_view> arguments = {});
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace servers
