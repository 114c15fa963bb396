/*
 * Counts per account how many more published stages each rented colour set may serve. Rent sets
 * the counter once an ad or beads have paid for it, SpendOn lowers it when a stage is published,
 * and FillAccount reports what is left. The artist package overrides the counters: its owner sees
 * every set as owned, can't rent and spends nothing.
 */
#include "local_servers/userstage/Palettes.h"

#include "data/UserStageRules.h"
#include "local_servers/books/AdViews.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/meta/Shop.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/realm/Refusal.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

struct Rentals {
    std::map<int, int> usesLeft;
    RECORD("PaletteRentals", usesLeft)
};

// Without the art package table there are no sets, and Rent then refuses every id.
std::vector<ColorBundleData> AllSets(const GameTables& tables) {
    std::vector<ColorBundleData> sets;
    if (!tables.artPackageData) return sets;
    for (const ArtPackage& package : tables.artPackageData->artPackages) {
        sets.insert(sets.end(), package.colorBundles.begin(), package.colorBundles.end());
    }
    return sets;
}

void FillAccount(const Account& account, OneMessage::AccountCheckExtend& record) {
    const bool ownsAll = Palettes(account).OwnsArtistPackage();
    const std::map<int, int>& usesLeft = Stored<Rentals>(account).usesLeft;
    for (const ColorBundleData& set : AllSets(account.realm.tables)) {
        if (!ownsAll && !usesLeft.contains(set.groupId)) continue;
        PaletteInfo& info = *record.add_paletteinfo();
        info.set_paletteid(set.groupId);
        info.set_isown(ownsAll);
        // An owner may have no counter for the set, in which case at() would throw, so the map is
        // read for renters alone.
        info.set_activecount(ownsAll ? 0 : usesLeft.at(set.groupId));
    }
}
const Fills<OneMessage::AccountCheckExtend> kAccount(FillAccount);

void Rent(const Account& account, const OneMessage::PaletteUnlock& request, OneMessage::PaletteUnlock& reply) {
    // An id that no set has is refused before the lookup below could make an entry for it.
    Require(std::ranges::count(AllSets(account.realm.tables), request.paletteid(), &ColorBundleData::groupId) > 0);
    Require(!Palettes(account).OwnsArtistPackage(), OneMessage::RESULT_OWNED_PALETTE);
    int& usesLeft = Stored<Rentals>(account).usesLeft[request.paletteid()];
    // Uses don't add up: a rental has to be spent before the set can be rented again.
    Require(usesLeft == 0, OneMessage::RESULT_ALREADY_ACTIVE_PALETTE);

    if (static_cast<UserStageRules::Rental>(request.type()) == UserStageRules::Rental::Ad) {
        AdViews(account).Watch(ItemID::None);
    } else {
        *reply.mutable_useitem() = Inventory(account).Pay(ItemID::Beads, Define::COLOR_RENTAL_COST_BEADS);
    }
    // The uses are granted last, so that an exception from the ad or the payment leaves the set
    // without them.
    usesLeft = Define::COLOR_RENTAL_MAXCOUNT;
    reply.set_activecount(usesLeft);
    reply.set_timems(account.realm.now);
}
const Handler kPaletteUnlock(Rent);

// The server never sees a discarded canvas, so it charges no set for one.
void ResetCanvas(const Account&, const OneMessage::CustomStageCanvasReset&, OneMessage::CustomStageCanvasReset& reply) {
    reply.clear_paletteid();
}
const Handler kCanvasReset(ResetCanvas);

}  // namespace

bool Palettes::OwnsArtistPackage() const {
    return ShopPurchases(account).Count(ItemID::ArtPackage) > 0;
}

std::vector<int> Palettes::SpendOn(const FrameData& picture) const {
    if (OwnsArtistPackage()) return {};
    const ColorGrid grid = picture.ToColorGrid();
    // The grid holds editor colours, so a set's colour is converted before it is compared.
    const auto isUsed = [&](const Color& color) {
        return std::ranges::count(grid.cells, EdtColor::FromColor(color)) > 0;
    };
    std::vector<int> spent;
    std::map<int, int>& usesLeft = Stored<Rentals>(account).usesLeft;
    for (const ColorBundleData& set : AllSets(account.realm.tables)) {
        const auto rental = usesLeft.find(set.groupId);
        // A set is charged once however many of its colours or cells the picture has, but a colour
        // that two rented sets share charges both.
        if (rental == usesLeft.end() || std::ranges::none_of(set.colors, isUsed)) continue;
        // A set with one use left drops to 0 and leaves the map, so the account check stops
        // listing it.
        if (--rental->second == 0) usesLeft.erase(rental);
        spent.push_back(set.groupId);
    }
    return spent;
}

}  // namespace servers
