/*
 * Keeps the published stages of all seasons in one stored list and finds, adds and removes entries
 * there. Prepare brings a season up to date: its first call enters the made-up stages, and the
 * first one after the season has ended ranks the winners. The methods are const but change the
 * stored record through a reference.
 */
#include "local_servers/userstage/Gallery.h"

#include "data/GameCalendar.h"
#include "data/UserStageRules.h"
#include "local_servers/account/Directory.h"
#include "local_servers/account/Profile.h"
#include "local_servers/content/ContentServer.h"
#include "local_servers/realm/Refusal.h"
#include "local_servers/userstage/MadeUpStages.h"

namespace servers {
namespace {

constexpr int64_t kCountingMs = 10 * Define::minToMs;

struct GalleryRecord {
    std::vector<PublishedStage> stages;
    // False means that the winners are still open, true that they have been ranked.
    std::map<int, bool> isDecided;  // by season, for those that have their made-up entries
    RECORD("Gallery", stages, isDecided)
};

}  // namespace

Gallery::Gallery(Realm& realm) : stages(Stored<GalleryRecord>(realm).stages), realm(realm) {}

int Gallery::RunningSeason() const {
    return std::max(realm.Season() - Define::GRANDPRIX_SEASON_VALUE, 0);
}

void Gallery::RequireVotingOpen() const {
    // Voting is closed for the last ten minutes of a season.
    Require(GameCalendar::MsToNextSeason(realm.now) > kCountingMs, OneMessage::RESULT_RANKING_AGGREGATION);
}

bool Gallery::IsOnDisplay(const PublishedStage& stage) const {
    // With a limit of 5, stages with 0 to 4 reports are shown; a negative number hides a stage.
    return stage.data.report() >= 0 && stage.data.report() < realm.tables.ruleData.galleryWarningLimit;
}

PublishedStage* Gallery::TryFind(const std::string& uuid) const {
    const auto found = std::ranges::find(stages, uuid, [](const PublishedStage& stage) { return stage.data.uuid(); });
    return found == stages.end() ? nullptr : &*found;
}

PublishedStage& Gallery::Find(const std::string& uuid) const {
    PublishedStage* stage = TryFind(uuid);
    Require(stage != nullptr);
    return *stage;
}

CustomStageData Gallery::Describe(const PublishedStage& stage) const {
    CustomStageData data = stage.data;
    const std::optional<Account> author = Directory(realm).Find(stage.authorUuid);
    // Set on a copy, from the author's present profile, so a new name shows without a change to
    // the stage.
    data.set_username(author ? Profile::Of(*author).name : UserStageRules::kDeletedAuthor);
    return data;
}

PublishedStage& Gallery::Publish(const Account& author, CustomStageData data, ByteView file) const {
    // The picture is filed under this uuid, so it has to be set first.
    data.set_uuid(realm.NewUuid());
    data.set_rank(-1);
    realm.content.PublishPicture(data.season(), data.uuid(), file);
    return stages.emplace_back(PublishedStage{.authorUuid = author.uuid, .data = std::move(data)});
}

void Gallery::Delete(const PublishedStage& stage) const {
    realm.content.WithdrawPicture(stage.data.season(), stage.data.uuid());
    // The index comes from the address, so the stage must be the list's own element and not a
    // copy. Erasing ends the reference, hence the picture goes first.
    stages.erase(stages.begin() + (&stage - stages.data()));
}

void Gallery::Prepare(int season) const {
    if (season < 0 || season > RunningSeason()) return;
    const auto [entry, isNew] = Stored<GalleryRecord>(realm).isDecided.try_emplace(season, false);
    if (isNew) MadeUpStages::Enter(realm, season);
    // The exchange sets the mark as it tests it, so a season is crowned once.
    if (season < RunningSeason() && !std::exchange(entry->second, true)) CrownWinners(season);
}

void Gallery::CrownWinners(int season) const {
    std::vector<CustomStageData*> entries;
    for (PublishedStage& stage : stages) {
        if (stage.data.season() == season && IsOnDisplay(stage)) entries.push_back(&stage.data);
    }
    // Among equal votes the stage that stands earlier in the list wins.
    std::ranges::stable_sort(entries, std::greater(), &CustomStageData::good);
    const auto winners =
        static_cast<int>(std::min<std::ptrdiff_t>(std::ssize(entries), Define::GrandprixSelectionCount));
    // Ranks start at 0; the other stages keep the -1 from Publish.
    for (int rank = 0; rank < winners; ++rank) entries[rank]->set_rank(rank);
}

}  // namespace servers
