// Equipping the main yarn and the collections, collecting what they make, and upgrading a collection.
#include "data/YarnGrowth.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/trailer/Trailers.h"
#include "local_servers/yarn/FavorabilityToday.h"

namespace servers {
namespace {

// Serves three requests on what a player has equipped: installing a main yarn or a collection,
// collecting what an equipped one has made, and raising a collection's level. All three work on
// the record behind Yarns(account), where a collection's loc is 0 while it is put away and 1 to 3
// while it sits in a slot. Installing writes installtime, and collecting measures the wait from it
// and then writes it anew, so the two must keep to the same clock, account.realm.now.
constexpr int kMainYarnSlot = 0;
constexpr int kCollectionSlots = 3;

// Answers a reference into the account's own record, so what callers set on it changes that
// record. The id comes from the request, hence the check before at().
CollectionInfo& OwnedCollection(const Account& account, int id) {
    auto& collections = Yarns(account).record.collections;
    Require(collections.contains(id), OneMessage::RESULT_MISMATCH_COLLECTION);
    return collections.at(id);
}

void MakeMainYarn(const Account& account, int id, OneMessage::InstallSkill& reply) {
    const Yarns yarns(account);
    yarns.Owned(id);
    // A yarn works in one place at a time: one that is deployed in a trailer can't be the main
    // yarn too.
    for (const CampingCarInfo& car : Trailers::Of(account).cars) {
        Require(car.deployyarn() != id, OneMessage::RESULT_ALREADY_DEPLOY_YARN);
    }
    // Read before set_id below overwrites it.
    reply.set_preyarnid(yarns.record.mainYarn.id());
    // The touches are counted for the day and not for each yarn, so this tells of a touch given to
    // an earlier main yarn as well.
    reply.set_isupdatefavorability(FavorabilityToday::Of(account).mainYarnTouches > 0);
    yarns.record.mainYarn.set_id(id);
    // Harvest counts from here, so a change of main yarn gives up the time already waited.
    yarns.record.mainYarn.set_installtime(account.realm.now);
}

void EquipCollection(const Account& account, int id, int slot) {
    Require(slot >= 1 && slot <= kCollectionSlots, OneMessage::RESULT_ERROR_INVALID);
    CollectionInfo& collection = OwnedCollection(account, id);
    // An equipped collection can't move straight to another slot.
    Require(collection.loc() == 0, OneMessage::RESULT_MISMATCH_COLLECTION);
    // Whatever holds the slot is put away first, which keeps each slot to one collection. The new
    // one still has loc 0 here, so the loop passes it by.
    for (auto& [otherId, other] : Yarns(account).record.collections) {
        if (other.loc() == slot) other.set_loc(0);
    }
    collection.set_loc(slot);
    collection.set_installtime(account.realm.now);
}

void Install(const Account& account, const OneMessage::InstallSkill& request, OneMessage::InstallSkill& reply) {
    if (request.installloc() == kMainYarnSlot) {
        MakeMainYarn(account, request.id(), reply);
    } else {
        EquipCollection(account, request.id(), request.installloc());
    }
    reply.set_installtime(account.realm.now);
}
const Handler kInstallSkill(Install);

// Hands out what the first making ability among these has made since the holder's time, and starts it anew.
template <class Holder>
ItemContent Harvest(const Account& account, const std::vector<int>& abilityIds, Holder& holder) {
    for (const int id : abilityIds) {
        const AbilityData* ability = account.realm.tables.GetAbilityData(id);
        if (!YarnGrowth::MakesItems(ability)) continue;
        // With a timeMs of 60000 and an installtime of 1000, a request at 60999 is refused and one
        // at 61000 is served.
        Require(account.realm.now - holder.installtime() >= ability->timeMs, OneMessage::RESULT_MISMATCH_TIME);
        // The wait starts from now, not from when the items were ready: waiting three times as
        // long still yields one itemCount.
        holder.set_installtime(account.realm.now);
        return Inventory(account).Give(ability->itemId, ability->itemCount).item;
    }
    // Reached when none of the abilities makes items.
    Require(false, OneMessage::RESULT_ERROR_INVALID);
    return {};
}

void Collect(const Account& account, const OneMessage::SkillUse& request, OneMessage::SkillUse& reply) {
    const GameTables& tables = account.realm.tables;
    const Yarns yarns(account);
    // The request has one id for both kinds, so it is compared with the main yarn first and taken
    // for a collection otherwise.
    if (request.id() == yarns.record.mainYarn.id()) {
        const int level = yarns.LevelOf(yarns.Owned(request.id()));
        std::vector<int> abilityIds;
        // Each ability slot lists one id per level, starting with level 1 at index 0: a yarn of
        // level 3 reads slot[2].
        for (const auto& slot : tables.yarnDatasDIc.at(request.id()).abilityID) abilityIds.push_back(slot[level - 1]);
        *reply.mutable_itemcontent() = Harvest(account, abilityIds, yarns.record.mainYarn);
    } else {
        CollectionInfo& collection = OwnedCollection(account, request.id());
        Require(collection.loc() > 0, OneMessage::RESULT_MISMATCH_COLLECTION);
        const int abilityId = tables.collectionDatasDic.at(request.id()).ability.at(collection.level() - 1);
        *reply.mutable_itemcontent() = Harvest(account, {abilityId}, collection);
    }
    reply.set_basetime(account.realm.now);
}
const Handler kSkillUse(Collect);

void Upgrade(const Account& account, const OneMessage::CollectionUpgrade& request,
             OneMessage::CollectionUpgrade& reply) {
    CollectionInfo& collection = OwnedCollection(account, request.id());
    const int level = collection.level();
    // Entry level - 1 is the price of leaving that level, so the highest level is one more than
    // the number of entries. With four entries, level 4 pays the last one and becomes 5, and level
    // 5 is refused.
    Require(level <= std::ssize(Define::collectionUpgradePrice), OneMessage::RESULT_ERROR_MAX);
    const Yarns yarns(account);
    for (const int yarnId : account.realm.tables.collectionDatasDic.at(request.id()).needYarns) {
        // Each needed yarn must already have the level the collection is going to: from 2 to 3,
        // they must be at least 3.
        Require(yarns.LevelOf(yarns.Owned(yarnId)) > level, OneMessage::RESULT_MISMATCH_LEVEL);
    }

    // This reply alone lists its costs as positive counts.
    reply.clear_item();
    for (const auto& [itemId, price] : Define::collectionUpgradePrice[level - 1]) {
        Inventory(account).Pay(itemId, price);
        *reply.add_item() = MakeItem(itemId, price);
    }
    collection.set_level(level + 1);
}
const Handler kCollectionUpgrade(Upgrade);

}  // namespace
}  // namespace servers
