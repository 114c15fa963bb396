/*
 * Reads a record from the database when it is first opened and keeps the decoded object until the
 * transaction ends. Commit encodes each opened record again and writes those whose text or version
 * has changed. The row calls pass by this cache and go to the database at once.
 */
#include "local_servers/store/Transaction.h"

#include "local_servers/store/Database.h"

namespace servers {

Transaction::Transaction(Database& database) : database(database) {
    database.Begin();
}

Transaction::~Transaction() {
    // A refusal or exception before the end of Commit() lands here, which also undoes the rows
    // that were already written.
    if (!committed) database.Rollback();
}

Transaction::Record& Transaction::Open(const std::string& owner, const std::string& name, Decoder decode) {
    auto found = opened.find({owner, name});
    if (found == opened.end()) {
        const auto entry = database.Read(owner, name);
        const std::optional<std::string> text = entry ? std::optional(entry->body) : std::nullopt;
        const int version = entry ? entry->version : 0;
        found = opened.emplace(std::pair(owner, name), Opened{text, version, decode(text, version)}).first;
    }
    return *found->second.record;
}

void Transaction::EraseAllOf(const std::string& owner) {
    erasedOwners.insert(owner);
}

void Transaction::Commit() {
    for (const auto& [key, entry] : opened) {
        const std::string text = entry.record->Encode();
        const int version = entry.record->Version();
        // A record that had no text differs from any string, so opening a new one is enough to
        // have it written.
        if (text != entry.text || version != entry.version) database.Write(key.first, key.second, text, version);
    }
    // Comes after the writes, so that an opened record of an erased owner doesn't survive.
    for (const std::string& owner : erasedOwners) database.EraseAllOf(owner);
    database.Commit();
    committed = true;
}

std::optional<std::string> Transaction::Row(const std::string& table, const std::string& key) {
    const auto entry = database.Read(table, key);
    return entry ? std::optional(entry->body) : std::nullopt;
}

void Transaction::SetRow(const std::string& table, const std::string& key, const std::string& text) {
    database.Write(table, key, text, 0);
}

void Transaction::EraseRow(const std::string& table, const std::string& key) {
    database.Erase(table, key);
}

std::vector<std::string> Transaction::KeysOf(const std::string& table) {
    return database.NamesOf(table);
}

}  // namespace servers
