#include "local_servers/store/Transaction.h"

#include "local_servers/store/Database.h"

namespace servers {

Transaction::Transaction(Database& database) : database(database) {
    database.Begin();
}

Transaction::~Transaction() {
    if (!committed) database.Rollback();
}

Transaction::Record& Transaction::Open(const std::string& owner, const std::string& name, Decoder decode) {
    auto found = opened.find({owner, name});
    if (found == opened.end()) {
        const std::optional<std::string> text = database.Read(owner, name);
        found = opened.emplace(std::pair(owner, name), Opened{text, decode(text)}).first;
    }
    return *found->second.record;
}

void Transaction::EraseAllOf(const std::string& owner) {
    erasedOwners.insert(owner);
}

void Transaction::Commit() {
    for (const auto& [key, entry] : opened) {
        const std::string text = entry.record->Encode();
        if (text != entry.text) database.Write(key.first, key.second, text);
    }
    for (const std::string& owner : erasedOwners) database.EraseAllOf(owner);
    database.Commit();
    committed = true;
}

}  // namespace servers
