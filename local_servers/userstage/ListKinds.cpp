// The lists of published stages: one player's, the showroom and a season's winners.
#include "local_servers/account/Directory.h"
#include "local_servers/account/Profile.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/userstage/Gallery.h"

namespace servers {
namespace {

constexpr int kShowRoomSize = 15;

// A uuid that the directory doesn't know counts as a real player's.
bool IsMadeUp(Realm& realm, const std::string& uuid) {
    const std::optional<Account> player = Directory(realm).Find(uuid);
    return player && Profile::Of(*player).isMadeUp;
}

void ListStagesOf(const Account& account, const OneMessage::UserGallery& request, OneMessage::UserGallery& reply) {
    const Gallery gallery(account.realm);
    // The seasons are collected in a first pass because Prepare may publish entries, and growing
    // the vector would break a loop that is still walking it. The set also spares a second Prepare
    // of the same season.
    std::set<int> seasons;
    // A made-up player may have no entry in the running season until it is prepared, so the season
    // can't be found from the stages alone.
    if (IsMadeUp(account.realm, request.useruuid())) seasons.insert(gallery.RunningSeason());
    for (const PublishedStage& stage : gallery.stages) {
        if (stage.authorUuid == request.useruuid()) seasons.insert(stage.data.season());
    }
    for (const int season : seasons) gallery.Prepare(season);

    reply.clear_stagelist();
    for (const PublishedStage& stage : gallery.stages) {
        if (stage.authorUuid == request.useruuid()) *reply.add_stagelist() = gallery.Describe(stage);
    }
}
const Handler kUserGallery(ListStagesOf);

// A random pick of the running season, in which real players come first, and then the power ranking.
void ListShowRoom(const Account& account, const OneMessage::GrandPrix&, OneMessage::GrandPrix& reply) {
    Realm& realm = account.realm;
    const Gallery gallery(realm);
    gallery.Prepare(gallery.RunningSeason());

    // The key sorts false before true: real authors before made-up ones, within each group power
    // entries before the rest, and random bits shuffle what is equal so far. The pointers lead
    // into the gallery's vector, so Prepare has to come before they are taken.
    std::multimap<std::tuple<bool, bool, uint64_t>, const PublishedStage*> ranked;
    for (const PublishedStage& stage : gallery.stages) {
        if (stage.authorUuid == account.uuid || stage.data.season() != gallery.RunningSeason()) continue;
        if (!gallery.IsOnDisplay(stage)) continue;
        ranked.insert({{IsMadeUp(realm, stage.authorUuid), !stage.data.ispower(), realm.dice.Bits()}, &stage});
    }
    reply.clear_stagelist();
    for (const auto& [order, stage] : ranked) {
        if (reply.stagelist_size() < kShowRoomSize) *reply.add_stagelist() = gallery.Describe(*stage);
    }
}
const Handler kGrandPrix(ListShowRoom);

void ListWinners(const Account& account, const OneMessage::BestGrandPrix& request, OneMessage::BestGrandPrix& reply) {
    const Gallery gallery(account.realm);
    gallery.Prepare(request.season());
    reply.clear_stagelist();
    for (const PublishedStage& stage : gallery.stages) {
        if (stage.data.season() == request.season() && stage.IsWinner()) {
            *reply.add_stagelist() = gallery.Describe(stage);
        }
    }
    // Ranks count upwards from 0, so ascending order puts the best winner first.
    std::ranges::sort(*reply.mutable_stagelist(), {}, &CustomStageData::rank);
}
const Handler kBestGrandPrix(ListWinners);

}  // namespace
}  // namespace servers
