// Starting and leaving stages, using items in them, the friends' results, and buying special stages and chapters.
#include <algorithm>

#include <fmt/format.h>

#include "data/StageLibrary.h"
#include "data/TKUtility.h"
#include "local_servers/books/AdViews.h"
#include "local_servers/books/Friends.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/RedPoints.h"
#include "local_servers/books/UnlimitedItems.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/stages/Progress.h"
#include "local_servers/stages/Refill.h"

namespace servers {
namespace {

// The values are compared with the request's processtype, so their order is part of the protocol.
enum ItemPayment { kFromStock, kWithBeads, kWithAd };
// BuyChapter takes any other buytype as a payment in Vorava.
constexpr int kChapterForBeads = 1;

void StartStage(const Account& account, const OneMessage::StageStart& request, OneMessage::StageStart& reply) {
    Require(Progress::Exists(account.realm.tables, request.stageid()));
    UnlimitedItems(account).BeginStage(request.unlimiteditemid());

    Progress::Record& progress = Progress(account).record;
    // The exchange stands first so that the permission is used up by whichever stage starts next,
    // even a different one. The comparison has to come before interruptedStage is overwritten
    // below.
    const bool resumes = std::exchange(progress.mayResume, false) && progress.interruptedStage == request.stageid();
    // A resumed stage costs nothing more; only a fresh start spends points.
    if (!resumes) RedPoints(account).SpendOnStart();
    progress.interruptedStage = request.stageid();
    reply.set_iscontinue(resumes);
    reply.set_timems(account.realm.now);
}
const Handler kStageStart(StartStage);

// Leaves mayResume alone: the next start clears it anyway and finds no interrupted stage to match.
void GiveUpStage(const Account& account, const OneMessage::PlayedStageReset&, OneMessage::PlayedStageReset&) {
    Progress(account).record.interruptedStage = Progress::kNoStage;
}
const Handler kPlayedStageReset(GiveUpStage);

// Stock is used directly, unless the item is free in this stage. With Beads or an ad, a refill is
// added to the stock first and the use is then taken from it, so the reply can list the same item
// twice, the last entry being the current one.
void UseItem(const Account& account, const OneMessage::StageItemUse& request, OneMessage::StageItemUse& reply) {
    const int id = request.useitem().id();
    int count = request.useitem().number();
    // The range relies on the order of the item IDs. A count below 1 is refused because it is
    // later taken from the stock.
    Require(id >= ItemID::InItem_1_MapHack && id <= ItemID::InItem_Linestage_Hint && count > 0);
    const Inventory inventory(account);

    if (request.processtype() != kFromStock) {
        // Throws for items that have no refill, before anything is paid or an ad is counted.
        const Refill refill = Refill::Of(account.realm.tables, id);
        Require(request.processtype() == kWithBeads || request.processtype() == kWithAd);
        // The price is for one refill, whatever count was asked for. If a refill adds 3 to an
        // empty stock and the request uses 5, the count is cut to 3 and the stock ends at 0.
        if (request.processtype() == kWithBeads) *reply.add_updateitem() = inventory.Pay(ItemID::Beads, refill.beads);
        if (request.processtype() == kWithAd) AdViews(account).Watch(id);
        *reply.add_updateitem() = inventory.Give(id, refill.count).item;
        // Whoever has paid gets the use, even of a line longer than one refill.
        count = static_cast<int>(std::min<int64_t>(count, inventory.Count(id)));
    } else if (UnlimitedItems(account).IsFreeInStage(id)) {
        // The stock is untouched, so the reply carries no update.
        return;
    }
    *reply.add_updateitem() = inventory.Pay(id, count);
}
const Handler kStageItemUse(UseItem);

void ListFriendsResults(const Account& account, const OneMessage::StageFriendData& request,
                        OneMessage::StageFriendData& reply) {
    std::vector<Account> players = Friends(account).All();
    // The player's own result goes through the same steps as the friends' and comes last.
    players.push_back(account);
    for (const Account& player : players) {
        const Progress progress(player);
        const StageResult result = progress.ResultOf(request.stageid());
        // Players who haven't cleared the stage are left out rather than listed with an empty
        // result.
        if (!result.isCleared) continue;
        // Four fields parted by commas: the player, the best result, when it was reached, and the
        // text of the top stages.
        reply.add_frienddata(fmt::format("{},{},{},{}", player.uuid, result.best, result.bestAtMs,
                                         progress.TopStagesText(Progress::Read::ByRange)));
    }
}
const Handler kStageFriendData(ListFriendsResults);

void BuySpecialStage(const Account& account, const OneMessage::ExStageBuy& request, OneMessage::ExStageBuy& reply) {
    const GameTables& tables = account.realm.tables;
    Require(StageLibrary::IsBigStage(request.stageid()) && Progress::Exists(tables, request.stageid()));
    // A reference into the record, so the exchange below marks the stage itself as bought, which
    // ClearStage asks for.
    StageResult& result = Progress(account).record.results[request.stageid()];
    // Sets the mark and tests its old value in one step, so a second purchase is refused before
    // the price is taken.
    Require(!std::exchange(result.isBought, true), OneMessage::RESULT_ALREADY_PROCESSED);

    const Inventory inventory(account);
    *reply.mutable_item() = request.iscash() ? inventory.Pay(ItemID::Beads, tables.etcPriceData.bigstageBeadsPrice)
                                             : inventory.Pay(ItemID::Vorava, tables.etcPriceData.bigstageVoravaPrice);
}
const Handler kExStageBuy(BuySpecialStage);

void BuyChapter(const Account& account, const OneMessage::UnlockChapter& request, OneMessage::UnlockChapter& reply) {
    // Chapters open strictly in order. With chapter 2 the last open, a request for 2 or less is
    // already processed, 3 raises lastOpen to 3 and passes if stageCounts has more than 3 entries,
    // and 4 is refused as out of turn.
    int& lastOpen = Progress(account).record.lastOpenLineChapter;
    Require(request.chapid() > lastOpen, OneMessage::RESULT_ALREADY_PROCESSED);
    Require(request.chapid() == ++lastOpen && lastOpen < std::ssize(account.realm.tables.li_stageStruct.stageCounts),
            OneMessage::RESULT_ERROR_REQUIREMENT);

    // The chapter has a price in each currency, and the request's buytype chooses which one is
    // paid.
    const auto [vorava, beads] = TKUtility::GetChapterOpenItem(request.chapid());
    const Inventory inventory(account);
    *reply.add_useitem() = request.buytype() == kChapterForBeads ? inventory.Pay(ItemID::Beads, beads)
                                                                 : inventory.Pay(ItemID::Vorava, vorava);
}
const Handler kUnlockChapter(BuyChapter);

}  // namespace
}  // namespace servers
