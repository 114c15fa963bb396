/*
 * Stores when each free time ends, under the id of the plain item. Building the object drops the
 * times that are over, so the other methods need only look an id up. A stage start copies its
 * items into a second list, which keeps them free after their time has run out.
 */
#include "local_servers/books/UnlimitedItems.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/ItemKinds.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

int WithoutThousands(int id) {
    // For 25004 the thousands digit is 5, so 5000 is taken off and 20004 remains. An id whose
    // digit is 0 stays as it is.
    return id - id / 1000 % 10 * 1000;
}

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    refresh.set_useunlimiteditem(UnlimitedItems(account).Text());
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

}  // namespace

struct UnlimitedItems::Record {
    std::map<int, int64_t> endTimes;  // by item id
    std::vector<int> freeInStage;
    RECORD("UnlimitedItems", endTimes, freeInStage)
};

UnlimitedItems::UnlimitedItems(const Account& account) : now(account.realm.now), record(Stored<Record>(account)) {
    // A time that ends exactly now is still running.
    std::erase_if(record.endTimes, [this](const auto& entry) { return entry.second < now; });
}

bool UnlimitedItems::IsGrant(int id) {
    return ItemKinds::IsUnlimited(id) && id > ItemID::Vorava && id < ItemID::BoxBronz;
}

void UnlimitedItems::Extend(int grantId, int64_t durationMs) const {
    // An existing entry keeps its end and grows from there: 5 minutes left plus 10 make 15. This
    // needs the constructor's clearing, or an old end would swallow part of the new time.
    record.endTimes.try_emplace(WithoutThousands(grantId), now).first->second += durationMs;
}

bool UnlimitedItems::IsRunning(int itemId) const {
    return record.endTimes.contains(itemId);
}

void UnlimitedItems::BeginStage(const google::protobuf::RepeatedField<int>& itemIds) const {
    for (const int id : itemIds) Require(IsRunning(id), OneMessage::RESULT_EXPIRED_UNLIMITED_ITEM);
    // Replaced only after every item passed, and an empty list clears what the last stage had.
    record.freeInStage.assign(itemIds.begin(), itemIds.end());
}

bool UnlimitedItems::IsFreeInStage(int itemId) const {
    return IsRunning(itemId) || std::ranges::count(record.freeInStage, itemId) > 0;
}

std::string UnlimitedItems::Text() const {
    std::vector<std::string> entries;
    for (const auto& [id, endMs] : record.endTimes) entries.push_back(fmt::format("{},{}", id, endMs));
    return fmt::format("{}", fmt::join(entries, "/"));
}

}  // namespace servers
