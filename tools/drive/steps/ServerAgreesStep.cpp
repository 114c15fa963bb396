// `server agrees`: what the client has made of all its replies is what a fresh sign-in would give it.
#include <map>
#include <string>

#include "data/ItemKinds.h"
#include "data/PackedStages.h"
#include "foundation/Lookup.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Missions.h"
#include "local_servers/books/RedPoints.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/realm/Handler.h"
#include "state/UserInfo.h"
#include "tools/drive/ServerStep.h"

namespace drive {
namespace {

constexpr float kSecondsForRepliesOnTheirWay = 2;

/// Numbers by what they count. One that is missing is 0.
class Holdings {
public:
    void Add(std::string_view what, const auto& id, int64_t number) {
        // Adds up instead of overwriting, since a list may name the same thing more than once: two
        // boxes with id 7 become "box 7" with 2. A new key starts at 0.
        numbers[fmt::format("{} {}", what, id)] += number;
    }

    void AddAccount(const OneMessage::AccountCheck& account) {
        // Gold and cash come as fields of the account, and are booked under the same kind of key
        // as an entry of the item list. The braces turn the enum into an int, so that the key
        // shows its number.
        Add("item", int{ItemID::Vorava}, account.gold());
        Add("item", int{ItemID::Beads}, account.cash());
        Add("tutorial", "mask", account.tutorial());
        const SeasonPassInfo& pass = account.seasonpassinfo();
        Add("pass", "season", pass.seasonid());
        Add("pass", "experience", pass.exp());
        Add("pass", "ownership", pass.ownedpass());
        Add("pass", "free rewards", pass.freereward());
        Add("pass", "paid rewards", pass.passreward());
    }

    void AddItem(int id, int count) {
        // Clients also keep a count of some things that they hold in another form.
        const bool heldOtherwise = ItemKinds::IsFurniture(id) || servers::Furniture::IsBox(id) ||
                                   servers::UnlimitedItems::IsGrant(id) || id == ItemID::BattlePass;
        // Both sides pass through this filter, so a count that only the client keeps does not show
        // up as a difference.
        if (!heldOtherwise) Add("item", id, count);
    }

    void AddYarn(int id, int count, int64_t exp, int favorability) {
        Add("yarn", id, count);
        Add("experience of yarn", id, exp);
        Add("favorability of yarn", id, favorability);
    }

    void AddStage(const StageInfo& stage) {
        Add("purchase of stage", stage.stageId, stage.isBuy);
        Add("clear of stage", stage.stageId, stage.isClear);
        Add("medals of stage", stage.stageId, stage.medalCount);
    }

    void AddPiece(const FurnitureInfo& piece) {
        // The key holds the kind and the position but not the uuid. A piece that stands elsewhere
        // on one side therefore gives two differences, one for each position, while alike pieces
        // at one position are summed.
        Add("furniture", fmt::format("{} at {},{}", piece.id(), piece.posx(), piece.posy()), 1);
    }

    void AddMission(const Achieve& mission) {
        Add("progress of mission", mission.id(), mission.progress());
        Add("rewards of mission", mission.id(), mission.reward());
    }

    // Ordered by key, which keeps the entries of one kind together in the report.
    std::map<std::string, int64_t> numbers;
};

// Its keys must be spelled exactly as in OfServers. A kind of entry added to only one of the two
// would be reported as a difference wherever its number is not 0.
Holdings OfClient() {
    Holdings held;
    held.AddAccount(UserInfo::account);
    held.Add("red", "points", UserInfo::GetRealPoint(ItemID::RedFuzzet));
    held.Add("main", "yarn", UserInfo::delegateYarn.id());
    held.Add("open", "line chapter", UserInfo::OpenedLineChapterIdx);
    for (const auto& [id, item] : UserInfo::cltItem) held.AddItem(id, item.number());
    for (const auto& [id, yarn] : UserInfo::userYarnDic)
        held.AddYarn(id, yarn->count, yarn->totalExp, yarn->favorability);
    for (const auto& [id, collection] : UserInfo::userCollectionDic) held.Add("collection", id, collection->Level);
    for (const auto& [id, stage] : UserInfo::userStageInfoDic) held.AddStage(stage);
    for (const auto& [uuid, piece] : UserInfo::furnitureInfoDic) held.AddPiece(piece);
    for (const FurnitureBox& box : UserInfo::userFurnitureBoxDatas) held.Add("box", box.id(), 1);
    for (const auto& [id, achievement] : UserInfo::userAchieves) held.AddMission(achievement);
    for (const auto& [id, mission] : UserInfo::Mission) held.AddMission(mission);
    return held;
}

Holdings OfServers(const servers::Account& account) {
    // Both messages are needed: the first brings the currencies, items, yarns, collections and
    // stages, the second the furniture, boxes and achievements.
    OneMessage::AccountCheck first;
    OneMessage::AccountCheckExtend second;
    servers::Fills<OneMessage::AccountCheck>::Run(account, first);
    servers::Fills<OneMessage::AccountCheckExtend>::Run(account, second);

    Holdings held;
    held.AddAccount(first);
    held.Add("red", "points", servers::RedPoints(account).Count());
    held.Add("main", "yarn", first.delegateyarn().id());
    held.Add("open", "line chapter", first.linechapterinfo());
    for (const auto& item : first.iteminfo()) held.AddItem(item.id(), item.number());
    for (const auto& yarn : first.yarn()) held.AddYarn(yarn.id(), yarn.number(), yarn.exp(), yarn.favorability());
    for (const auto& collection : first.collectioninfo()) held.Add("collection", collection.id(), collection.level());
    // The account message carries the stages packed, and they are unpacked to be booked like the
    // client's.
    for (const StageInfo& stage : PackedStages::Unpack(first)) held.AddStage(stage);
    for (const FurnitureInfo& piece : second.furnitureinfo()) held.AddPiece(piece);
    for (const FurnitureBox& box : second.furniturebox()) held.Add("box", box.id(), 1);
    for (const Achieve& achievement : second.achieve()) held.AddMission(achievement);
    for (const AchievementData& data : account.realm.tables.dailyMissionDatas) {
        // A null mission is skipped and so counts as 0. Achievements and daily missions share
        // their keys here as they do in OfClient.
        if (const Achieve* mission = servers::Missions(account).DailyMission(data.id)) held.AddMission(*mission);
    }
    return held;
}

std::string Differences(Session& session) {
    Holdings booked;
    // The result comes out through the captured reference, so the lines below rely on Arrange
    // having run the function before it returns.
    ServerStep::ServersOf(session).Arrange([&](const servers::Account& account) { booked = OfServers(account); });
    const Holdings shown = OfClient();
    // Gives the servers a 0 for what only the client has, so that one pass over their map covers
    // both sides. An existing number is left as it is. If only the client holds 3 of item 12, the
    // report says "item 12: client 3, servers 0".
    for (const auto& [what, number] : shown.numbers) booked.numbers.try_emplace(what, 0);

    std::string text;
    for (const auto& [what, number] : booked.numbers) {
        const int64_t atClient = ValueOr(shown.numbers, what);
        // A missing entry and an entry of 0 are equal, so neither side has to list what it has
        // none of.
        if (atClient != number) text += fmt::format("\n  {}: client {}, servers {}", what, atClient, number);
    }
    return text;
}

const ServerStep agrees("agrees", [](Session& session, Arguments&) {
    // A first mismatch may only mean that replies have yet to arrive, so the game runs on for 2
    // seconds and the comparison is made afresh. Only that second result can fail the step.
    if (!Differences(session).empty()) session.RunFor(kSecondsForRepliesOnTheirWay);
    const std::string differences = Differences(session);
    if (!differences.empty()) throw Failure("the client and the servers disagree on" + differences);
});

}  // namespace
}  // namespace drive
