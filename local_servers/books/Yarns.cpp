/*
 * Keeps the yarns a player owns, the collections they complete and the main yarn in one stored
 * record. Adding a yarn opens completed collections, which in turn counts towards the missions.
 * Levels and active abilities are not stored but derived from experience and the tables at each
 * call. New accounts and made-up players get their main yarn through the same helper.
 */
#include "local_servers/books/Yarns.h"

#include <algorithm>

#include "data/YarnGrowth.h"
#include "foundation/Lookup.h"
#include "local_servers/books/Missions.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr int kMostMadeUpExp = 1500;

void SetMainYarn(const Account& account, int id) {
    const Yarns yarns(account);
    // Added first, because a main yarn that isn't owned gives no abilities.
    yarns.Add(id, 1);
    yarns.record.mainYarn.set_id(id);
    yarns.record.mainYarn.set_installtime(account.realm.now);
}

void GiveFirstYarn(const Account& account) {
    SetMainYarn(account, Yarns::kFirstYarn);
}
const OnNewAccount kFirst(GiveFirstYarn);

void GiveFavouriteYarn(const Account& account, int) {
    std::vector<int> ids;
    for (const YarnData& yarn : account.realm.tables.yarnDatas) {
        if (yarn.id != ItemID::YarnEnd) ids.push_back(yarn.id);
    }
    if (ids.empty()) return;
    const int id = account.realm.dice.Pick(ids);
    SetMainYarn(account, id);
    // Owned finds the yarn because SetMainYarn has just added it to the same stored record.
    Yarns(account).Owned(id).set_exp(account.realm.dice.Between(0, kMostMadeUpExp));
}
const OnMadeUpPlayer kFavourite(GiveFavouriteYarn);

void FillAccount(const Account& account, OneMessage::AccountCheck& record) {
    const Yarns::Record& owned = Yarns(account).record;
    *record.mutable_delegateyarn() = owned.mainYarn;
    for (const auto& [id, yarn] : owned.yarns) *record.add_yarn() = yarn;
    for (const auto& [id, collection] : owned.collections) *record.add_collectioninfo() = collection;
}
const Fills<OneMessage::AccountCheck> kAccount(FillAccount);

}  // namespace

Yarns::Yarns(const Account& account) : record(Stored<Record>(account)), account(account) {}

void Yarns::Add(int id, int count) const {
    // A new yarn starts from number 0; a repeated one only raises the number and keeps its
    // experience.
    OneMessage::Yarn& yarn = record.yarns[id];
    yarn.set_id(id);
    yarn.set_number(yarn.number() + count);
    OpenCompletedCollections();
}

OneMessage::Yarn& Yarns::Owned(int id) const {
    Require(record.yarns.contains(id), OneMessage::RESULT_MISMATCH_YARN);
    return record.yarns.at(id);
}

int Yarns::LevelOf(const OneMessage::Yarn& yarn) const {
    const YarnData* data = account.realm.tables.GetYarnData(yarn.id());
    // A yarn that the table doesn't know counts as level 1.
    return data ? YarnGrowth::ProgressOf(data->rate, yarn.exp()).level : 1;
}

std::vector<const AbilityData*> Yarns::ActiveAbilities() const {
    const GameTables& tables = account.realm.tables;
    std::vector<const AbilityData*> abilities;
    const auto add = [&](const std::vector<int>& idsByLevel, int level) {
        // Levels start at 1 and the list at 0, so level 3 reads index 2. A level beyond the list
        // gives no ability, not the last one; a level below 1 must not get here.
        if (level > std::ssize(idsByLevel)) return;
        if (const auto* ability = tables.GetAbilityData(idsByLevel[level - 1])) abilities.push_back(ability);
    };

    // Looked up among the owned yarns, as the main yarn's record holds no experience to take a
    // level from.
    const OneMessage::Yarn* mainYarn = FindValue(record.yarns, record.mainYarn.id());
    if (const YarnData* data = mainYarn ? tables.GetYarnData(mainYarn->id()) : nullptr) {
        for (const std::vector<int>& slot : data->abilityID) add(slot, LevelOf(*mainYarn));
    }
    for (const auto& [id, collection] : record.collections) {
        const CollectionData* data = tables.GetCollectionData(id);
        // A collection without a place gives nothing, which includes one just opened: only its id
        // and level are set.
        if (data && collection.loc() > 0) add(data->ability, collection.level());
    }
    return abilities;
}

void Yarns::OpenCompletedCollections() const {
    const auto isOwned = [this](int id) { return record.yarns.contains(id); };
    for (const CollectionData& data : account.realm.tables.collectionData) {
        // Skipping the open ones keeps a repeated yarn from counting a collection twice. One that
        // needs no yarns opens at the first Add, since all_of is true for an empty list.
        if (record.collections.contains(data.id) || !std::ranges::all_of(data.needYarns, isOwned)) continue;
        CollectionInfo& collection = record.collections[data.id];
        collection.set_id(data.id);
        collection.set_level(1);
        Missions(account).Count(AchievementType::COLLECTION_COMPLETE);
    }
}

}  // namespace servers
