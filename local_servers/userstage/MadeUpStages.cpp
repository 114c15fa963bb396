/*
 * Fills a season of the grand prix with entries by made-up players, drawn from the library's
 * sample pictures. Enter picks the author, the sample, the likes and the date of each entry. It
 * leaves the publishing to Publish, which goes through Gallery as for any stage, and then
 * overwrites the likes, the power flag and the date in the record that it gets back.
 */
#include "local_servers/userstage/MadeUpStages.h"

#include "data/StageLibrary.h"
#include "data/UserStageRules.h"
#include "local_servers/account/MadeUpPlayers.h"

namespace servers {
namespace {

constexpr int kEntriesPerSeason = 24;
constexpr int kAuthors = 8;  // few enough for each to have a gallery worth a visit
constexpr int kPowerEvery = 7;
constexpr int kMostLikes = 45;
constexpr int kLikesStride = 20;  // scatters the likes, the same way in every realm
constexpr int kHoursPerSeason = 30 * 24;
constexpr int kOldestHours = 5 * 24;

// The index of the first limit that no line of the picture exceeds. The search leaves out the last
// limit, so a picture that fits none of the others gets the last index.
int DifficultyOf(const FrameData& picture) {
    const auto fits = [&](int limit) {
        return std::ranges::all_of(picture.lineDatas,
                                   [limit](const LineData& line) { return std::ssize(line.linePoints) <= limit; });
    };
    const auto& limits = UserStageRules::difficultys;
    return static_cast<int>(std::find_if(limits.begin(), limits.end() - 1, fits) - limits.begin());
}

}  // namespace

void MadeUpStages::Enter(Realm& realm, int season) {
    const int seasonsAgo = Gallery(realm).RunningSeason() - season;
    // Of a season that is over, nothing but the winners is ever listed.
    const int count = seasonsAgo > 0 ? Define::GrandprixSelectionCount : kEntriesPerSeason;
    for (int i = 0; i < count; ++i) {
        const Account author = MadeUpPlayers::At(realm, (season + i) % kAuthors);
        // The reference holds until the next stage is published, so each entry is finished within
        // its own turn of the loop.
        CustomStageData& data = Publish(author, season * kEntriesPerSeason + i, season).data;
        // For i = 3 this is 60 % 46 = 14 likes in the running season, and 14 + 45 = 59 in one that
        // is over.
        data.set_good(i * kLikesStride % (kMostLikes + 1) + (seasonsAgo > 0 ? kMostLikes : 0));
        data.set_ispower(i % kPowerEvery == 0);
        data.set_reg(realm.now -
                     (seasonsAgo * kHoursPerSeason + realm.dice.Between(1, kOldestHours)) * Define::hourToMs);
    }
}

PublishedStage& MadeUpStages::Publish(const Account& author, int index, int season) {
    const std::vector<StagePtr>& samples = author.realm.stages.GallerySamples();
    const StageData& sample = *samples.at(index % samples.size());
    CustomStageData data;
    data.set_name(sample.frameName);
    data.set_size(sample.frameData.width);
    data.set_lv(DifficultyOf(sample.frameData));
    data.set_season(season);
    data.set_reg(author.realm.now);
    return Gallery(author.realm).Publish(author, data, UserStageRules::Compress(sample.frameData));
}

}  // namespace servers
