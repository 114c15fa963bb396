// One database transaction and the records opened in it. They are changed in place and written by Commit(); a
// transaction that ends without it leaves no trace.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace servers {

class Database;

class Transaction {
public:
    class Record {
    public:
        virtual ~Record() = default;
        virtual std::string Encode() const = 0;
        /// Of the form that Encode writes.
        virtual int Version() const = 0;
    };
    /// Gets no text for a record that was never written, and the version of the form that the text has.
    using Decoder = std::unique_ptr<Record> (*)(const std::optional<std::string>& text, int version);

    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    /// The same object each time, until the transaction ends.
    Record& Open(const std::string& owner, const std::string& name, Decoder decode);
    void EraseAllOf(const std::string& owner);
    void Commit();

    /// A table of many rows that are looked up by key, such as the accounts: each row is a record of its own, read
    /// and written at once, so that a request touches only the rows that it names. The transaction still undoes them.
    /// A table is no owner of opened records.
    std::optional<std::string> Row(const std::string& table, const std::string& key);
    void SetRow(const std::string& table, const std::string& key, const std::string& text);
    void EraseRow(const std::string& table, const std::string& key);
    std::vector<std::string> KeysOf(const std::string& table);

private:
    struct Opened {
        std::optional<std::string> text;
        int version = 0;
        std::unique_ptr<Record> record;
    };

    Database& database;
    std::map<std::pair<std::string, std::string>, Opened> opened;
    std::set<std::string> erasedOwners;
    bool committed = false;
};

}  // namespace servers
