// Looking at another player's stage, playing it, voting on it and reporting it.
#include "data/UserStageRules.h"
#include "local_servers/books/Missions.h"
#include "local_servers/books/RedPoints.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/realm/Refusal.h"
#include "local_servers/stages/PlayRewards.h"
#include "local_servers/stages/Progress.h"
#include "local_servers/userstage/Gallery.h"

namespace servers {
namespace {

constexpr PlayPrize kSmallestPrize{.vorava = 40, .passExp = 5};
constexpr int kVoravaPerMedal = 10;
constexpr int kOrdinaryMedalCode = 10;  // is added to the medals of a stage that has not won

// The stages whose clear has already paid this account today. Clear adds to the list and consults
// it, and the daily refresh sends it to the client.
struct RewardedToday {
    std::vector<std::string> uuids;
    RECORD("RewardedUserStages", uuids)
};

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    for (const std::string& uuid : StoredToday<RewardedToday>(account).uuids) refresh.add_playedcstageuuid(uuid);
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

// Detail shows this to the player, and Report uses it to refuse a second report.
bool HasReported(const Account& account, const PublishedStage& stage) {
    return std::ranges::count(stage.reporters, account.uuid) > 0;
}

void Detail(const Account& account, const OneMessage::CustomStageDetail& request,
            OneMessage::CustomStageDetail& reply) {
    const Gallery gallery(account.realm);
    const PublishedStage& stage = gallery.Find(request.uuid());
    const CustomStageData data = gallery.Describe(stage);
    reply.set_name(data.name());
    reply.set_useruuid(stage.authorUuid);
    reply.set_username(data.username());
    reply.set_lv(data.lv());
    reply.set_size(data.size());
    reply.set_good(data.good());
    reply.set_ispicture(data.ispicture());
    // at() throws for a player who hasn't voted, so contains() has to come first. No vote and a
    // dislike both read as false here.
    reply.set_isvotegood(stage.votes.contains(account.uuid) && stage.votes.at(account.uuid));
    reply.set_isvotereport(HasReported(account, stage));
}
const Handler kDetail(Detail);

void Start(const Account& account, const OneMessage::CustomStageStart& request, OneMessage::CustomStageStart& reply) {
    const Gallery gallery(account.realm);
    // An unknown stage or one off display is refused before the unlimited item and the red point
    // are touched.
    Require(gallery.IsOnDisplay(gallery.Find(request.uuid())));
    UnlimitedItems(account).BeginStage(request.unlimiteditemid());
    RedPoints(account).SpendOnStart();
    reply.set_timems(account.realm.now);
}
const Handler kStart(Start);

void Clear(const Account& account, const OneMessage::CustomStageClear& request, OneMessage::CustomStageClear& reply) {
    // The remainder strips the code of an ordinary stage: 12 becomes 2, and a winner's plain 2
    // stays 2. A negative number stays negative under %, which is why the lower bound is checked
    // as well.
    const int medals = request.medal() % kOrdinaryMedalCode;
    Require(medals >= 0 && medals <= Progress::kMostMedals);
    reply.set_timems(account.realm.now);

    // Its author may have deleted it during the play; a refusal would send the player back to the title.
    const Gallery gallery(account.realm);
    const PublishedStage* stage = gallery.TryFind(request.uuid());
    if (!stage) return;

    if (const CustomStageData& data = stage->data; stage->IsWinner()) {
        // Each season takes a block of GrandprixSelectionCount numbers after the base, and the
        // rank, counted from 0, picks the place in it. The winner of rank 0 in season 2 thus gets
        // the base plus twice the count.
        const int number = Define::GrandprixStageId + data.season() * Define::GrandprixSelectionCount + data.rank();
        Progress(account).RecordClear(number, medals, 0);
    }
    // A clear counts both among all stages and among user stages. This comes before the daily
    // check, so repeated clears of one stage go on counting for missions.
    for (const StageType type : {StageType::ALL, StageType::USER}) {
        Missions(account).Count(AchievementType::STAGE_CLEAR, static_cast<int>(type));
    }

    std::vector<std::string>& rewarded = StoredToday<RewardedToday>(account).uuids;
    // Each stage pays once a day. A repeated clear still gets its reply, with the time but no
    // reward.
    if (std::ranges::count(rewarded, request.uuid()) > 0) return;
    rewarded.push_back(request.uuid());
    // With 2 medals and a multiplier of 2, the prize is (40 + 2 * 10) * 2 = 120 vorava and 5 * 2 =
    // 10 pass experience. Medals raise the vorava but not the experience.
    const int multiplier = UserStageRules::RewardMultiplier(stage->data.size());
    PlayRewards::Give(account, {.vorava = (kSmallestPrize.vorava + medals * kVoravaPerMedal) * multiplier,
                                .passExp = kSmallestPrize.passExp * multiplier})
        .WriteTo(reply);
}
const Handler kClear(Clear);

void Vote(const Account& account, const OneMessage::CustomStageVote& request, OneMessage::CustomStageVote& reply) {
    const Gallery gallery(account.realm);
    gallery.RequireVotingOpen();
    PublishedStage& stage = gallery.Find(request.uuid());
    Require(stage.authorUuid != account.uuid);
    Require(stage.data.season() == gallery.RunningSeason(), OneMessage::RESULT_ERROR_DATE);
    // try_emplace tests and stores in one step: it leaves an earlier vote as it was and reports
    // that nothing was inserted, so a vote can't be changed. As it already writes, it has to be
    // the last of the checks.
    Require(stage.votes.try_emplace(account.uuid, request.isvote()).second, OneMessage::RESULT_ALREADY_PROCESSED);

    // A dislike is stored too, which uses up the player's vote, but it moves the count of likes by
    // 0.
    reply.set_variancelike(request.isvote() ? 1 : 0);
    stage.data.set_good(stage.data.good() + reply.variancelike());
    if (request.isvote()) Missions(account).Count(AchievementType::VOTE_GOOD);
    reply.set_timems(account.realm.now);
}
const Handler kVote(Vote);

void Report(const Account& account, const OneMessage::CustomStageReport& request,
            OneMessage::CustomStageReport& reply) {
    const Gallery gallery(account.realm);
    gallery.RequireVotingOpen();
    PublishedStage& stage = gallery.Find(request.uuid());
    // A stage already off display takes no more reports, so the isremove set below can be true
    // just for the report that tips it over.
    Require(stage.authorUuid != account.uuid && gallery.IsOnDisplay(stage));
    Require(!stage.IsWinner(), OneMessage::RESULT_ERROR_FUNCTION);
    Require(!HasReported(account, stage), OneMessage::RESULT_ALREADY_PROCESSED);

    stage.reporters.push_back(account.uuid);
    stage.data.set_report(stage.data.report() + 1);
    // Asked after the report has been added, so that the answer takes this one into account.
    reply.set_isremove(!gallery.IsOnDisplay(stage));
    reply.set_timems(account.realm.now);
}
const Handler kReport(Report);

}  // namespace
}  // namespace servers
