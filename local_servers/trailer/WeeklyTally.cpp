/*
 * Scores the trailers once a week and sells rewards according to the total. The refresh runs the
 * tally when the stored week lies behind the current one; a new account starts with the current
 * week, so its first refresh doesn't. Run replaces the whole record, which empties the list of
 * bought rewards, and the shop then goes by the scores it stored.
 */
#include "local_servers/trailer/WeeklyTally.h"

#include "data/trailer/TrailerRules.h"
#include "local_servers/books/AdViews.h"
#include "local_servers/meta/Shop.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"
#include "local_servers/trailer/FurnitureDraw.h"
#include "local_servers/trailer/Trailers.h"

namespace servers {
namespace {

/// What a rate's reward box holds beside a piece and a furniture box of that rate.
constexpr std::array kRateBoxVorava{500, 1000, 2000, 3500, 5000};

void StartFirstWeek(const Account& account) {
    Stored<WeeklyTally>(account).week = TrailerRules::WeekOf(account.realm.now);
}
const OnNewAccount kFirstWeek(StartFirstWeek);

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    WeeklyTally& tally = Stored<WeeklyTally>(account);
    // Run overwrites the record that tally refers to, so the lines below already see the new week.
    if (tally.week < TrailerRules::WeekOf(account.realm.now)) WeeklyTally::Run(account);
    // Reports a tally once and clears the mark.
    refresh.set_iscalculatecampingcarscore(std::exchange(tally.isUnannounced, false));
    for (const int score : Trailers::Of(account).scores) refresh.add_campingcarscore(score);
    // Rewards 7 and 9 give "7,1/9,1/". The count is 1 because a reward sells once per tally.
    for (const int id : tally.boughtRewards) *refresh.mutable_campingcarshopbuy() += fmt::format("{},1/", id);
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

void HandOverReward(const Sale& sale, int itemId, int count) {
    const int limitedRate = TrailerRules::RateOfBox(itemId, TrailerRules::kFirstLimitedBox);
    const int boxRate = TrailerRules::RateOfBox(itemId, TrailerRules::kFirstRateBox);
    if (limitedRate != TrailerRules::kNoRate) {
        sale.HandOver(DrawFurniture(sale.account.realm, limitedRate), 1);
    } else if (boxRate != TrailerRules::kNoRate) {
        // Rate 2 gives 2000 Vorava, the furniture box two ids after FurnitureBox1 and a drawn
        // piece.
        sale.HandOver(ItemID::Vorava, kRateBoxVorava[boxRate]);
        sale.HandOver(ItemID::FurnitureBox1 + boxRate, 1);
        sale.HandOver(DrawFurniture(sale.account.realm, boxRate), 1);
    } else {
        sale.HandOver(itemId, count);
    }
}

void SellReward(const Sale& sale) {
    const ShopData& entry = sale.entry;
    std::vector<int>& bought = Stored<WeeklyTally>(sale.account).boughtRewards;
    const int rate = TrailerRules::RateOfScore(Trailers::Of(sale.account).TotalScore());
    // A higher total also opens the rewards of lower rates.
    Require(TrailerRules::RateOfReward(entry.shopID) <= rate);
    Require(std::ranges::count(bought, entry.shopID) == 0, OneMessage::RESULT_ALREADY_PROCESSED);
    bought.push_back(entry.shopID);

    // An ad view is counted under the reward's own id, and a free reward charges nothing.
    if (entry.moneyID == ItemID::AD2) {
        AdViews(sale.account).Watch(entry.shopID);
    } else if (entry.moneyID != ItemID::Free) {
        sale.Charge();
    }
    for (const auto& [id, count] : entry.itemIDs) HandOverReward(sale, id, count);
}
const Shelf kRewards(TrailerRules::kRewardShelf, SellReward);

}  // namespace

void WeeklyTally::Run(const Account& account) {
    Stored<WeeklyTally>(account) = {.week = TrailerRules::WeekOf(account.realm.now), .isUnannounced = true};
    for (const CampingCarInfo& car : Trailers::Of(account).cars) {
        SetScore(account, car.idx(), Trailers::ScoreOf(account, car.idx()));
    }
}

void WeeklyTally::SetScore(const Account& account, int carIdx, int score) {
    Trailers& trailers = Trailers::Of(account);
    CampingCarInfo& car = trailers.Owned(carIdx);
    trailers.scores[carIdx] = score;
    // After 120 and then 90, the week's score is 90 but maxscore stays 120, which trailer
    // extensions are measured by.
    car.set_maxscore(std::max(car.maxscore(), score));
}

}  // namespace servers
