// A player's yarn characters, main yarn and collections.
#pragma once

#include <map>
#include <vector>

#include "foundation/Record.h"
#include "local_servers/realm/Account.h"

namespace servers {

class Yarns {
public:
    static constexpr int kFirstYarn = ItemID::YarnBegin;

    struct Record {
        std::map<int, OneMessage::Yarn> yarns;      // by id
        std::map<int, CollectionInfo> collections;  // by id
        DelegateYarn mainYarn;
        RECORD("Yarns", yarns, collections, mainYarn)
    };

    explicit Yarns(const Account& account);

    /// Also opens the collections that a new yarn completes, as the client does.
    void Add(int id, int count) const;
    /// Refuses the request when the player lacks the yarn.
    OneMessage::Yarn& Owned(int id) const;
    /// From 1.
    int LevelOf(const OneMessage::Yarn& yarn) const;

    /// Those of the main yarn, then those of the equipped collections.
    std::vector<const AbilityData*> ActiveAbilities() const;

    Record& record;

private:
    void OpenCompletedCollections() const;

    Account account;
};

}  // namespace servers
