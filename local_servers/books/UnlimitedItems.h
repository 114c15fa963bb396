// The items that a player may use freely for a time.
#pragma once

#include <cstdint>
#include <string>

#include "local_servers/realm/Account.h"

namespace servers {

class UnlimitedItems {
public:
    explicit UnlimitedItems(const Account& account);

    /// Whether the id grants such a time: that of a play point or a stage item with a thousands digit, as 25004 is
    /// for 20004.
    static bool IsGrant(int id);

    /// From now, or from the end of a time that is still running.
    void Extend(int grantId, int64_t durationMs) const;
    bool IsRunning(int itemId) const;

    /// Refuses a stage start that counts on an item whose time is over. The items stay free for the whole stage.
    void BeginStage(const google::protobuf::RepeatedField<int>& itemIds) const;
    bool IsFreeInStage(int itemId) const;

    /// All that are running, for a reply's `useUnlimitedItem`.
    std::string Text() const;

private:
    struct Record;
    int64_t now;
    Record& record;
};

}  // namespace servers
