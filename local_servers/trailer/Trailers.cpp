#include "local_servers/trailer/Trailers.h"

#include <numeric>

#include "local_servers/books/Furniture.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

/// The piece that the trailer's tutorial shows as a gift.
constexpr int kFirstFurniture = 120003;

std::string OnlyBit(int index) {
    return std::string(1, static_cast<char>(1 << index));
}

void GiveCamper(const Account& account) {
    Trailers::Of(account).Add(0).set_background(OnlyBit(0));
    if (account.realm.tables.GetFurnitureData(kFirstFurniture)) Furniture(account).AddPiece(kFirstFurniture);
}
const OnNewAccount kCamper(GiveCamper);

void FillAccount(const Account& account, OneMessage::AccountCheckExtend& record) {
    for (const CampingCarInfo& car : Trailers::Of(account).cars) *record.add_campingcarinfo() = car;
}
const Fills<OneMessage::AccountCheckExtend> kAccount(FillAccount);

void FillRefresh(const Account& account, OneMessage::DailyRefresh& refresh) {
    for (const int score : Trailers::Of(account).scores) refresh.add_campingcarscore(score);
}
const Fills<OneMessage::DailyRefresh> kRefresh(FillRefresh);

}  // namespace

Trailers& Trailers::Of(const Account& account) {
    return Stored<Trailers>(account);
}

CampingCarInfo& Trailers::Add(int colorIdx) {
    CampingCarInfo car;
    car.set_idx(static_cast<int>(cars.size()));
    car.set_size(Define::Trailer_Start_Extend);
    car.set_coloridx(colorIdx);
    car.set_color(OnlyBit(colorIdx));
    scores.push_back(0);
    return cars.emplace_back(car);
}

int Trailers::TotalScore() const {
    return std::accumulate(scores.begin(), scores.end(), 0);
}

}  // namespace servers
