/*
 * Gives a new account its camper and first furniture, and derives layouts and scores from the
 * stored trailers. A piece's position lives in the Furniture book and includes its trailer, so
 * LayoutOf gathers the pieces by that index and ScoreOf rates the result. Add lets cars and scores
 * grow together, so one index serves both.
 */
#include "local_servers/trailer/Trailers.h"

#include <numeric>

#include "data/FurniturePosition.h"
#include "data/trailer/CalculateTrailerScore.h"
#include "local_servers/books/Furniture.h"
#include "local_servers/books/Yarns.h"
#include "local_servers/realm/Handler.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

/// The chair that the tutorial shows as a gift, the rest of its set, a jar for the table, a wallpaper and the frame.
constexpr std::array kFirstFurniture{120003, 120000, 120001, 120002, 120004, 120008, 120060, 120075};

std::string OnlyBit(int index) {
    // Index 3 gives the byte 8. One byte has room for indexes 0 to 7.
    return std::string(1, static_cast<char>(1 << index));
}

void GiveCamper(const Account& account) {
    Trailers::Of(account).Add(0).set_background(OnlyBit(0));
    for (const int id : kFirstFurniture) {
        // Ids that the table lacks are skipped.
        if (account.realm.tables.GetFurnitureData(id)) Furniture(account).AddPiece(id);
    }
}
const OnNewAccount kCamper(GiveCamper);

void FillAccount(const Account& account, OneMessage::AccountCheckExtend& record) {
    for (const CampingCarInfo& car : Trailers::Of(account).cars) *record.add_campingcarinfo() = car;
}
const Fills<OneMessage::AccountCheckExtend> kAccount(FillAccount);

}  // namespace

Trailers& Trailers::Of(const Account& account) {
    return Stored<Trailers>(account);
}

CampingCarInfo& Trailers::Add(int colorIdx) {
    CampingCarInfo car;
    // Taken before the car is appended, so that a trailer's idx equals its place in the list, as
    // Owned needs.
    car.set_idx(static_cast<int>(cars.size()));
    car.set_size(Define::Trailer_Start_Extend);
    car.set_coloridx(colorIdx);
    car.set_color(OnlyBit(colorIdx));
    scores.push_back(0);
    // The reference holds only until the next Add, which may move the list.
    return cars.emplace_back(car);
}

CampingCarInfo& Trailers::Owned(int carIdx) {
    Require(carIdx >= 0 && carIdx < std::ssize(cars));
    return cars[carIdx];
}

void Trailers::SetYarn(CampingCarInfo& car, const YarnPlaceData& yarn) {
    car.set_deployyarn(yarn.yarnid);
    car.set_yarnposx(yarn.origin.x);
    car.set_yarnposy(yarn.origin.y);
    car.set_isyarnrotate(yarn.rotation);
}

TrailerLayout Trailers::LayoutOf(const Account& account, int carIdx) {
    const CampingCarInfo& car = Of(account).Owned(carIdx);
    TrailerLayout layout{carIdx, car.coloridx(), car.size() - Define::Trailer_Start_Extend, car.backgroundidx(),
                         YarnPlaceData{car.deployyarn(), {car.yarnposx(), car.yarnposy()}, car.isyarnrotate()}};
    for (const auto& [uuid, piece] : Furniture(account).record.pieces) {
        // Storage is ruled out first, since its position belongs to no trailer.
        if (piece.posx() == FurniturePosition::kInStorage) continue;
        if (FurniturePosition::CarIndexOf(piece.posx()) != carIdx) continue;
        layout.pieces.push_back({piece.id(), {piece.posx(), piece.posy()}, piece.rotate(), uuid});
    }
    return layout;
}

int Trailers::ScoreOf(const Account& account, int carIdx) {
    const TrailerLayout layout = LayoutOf(account, carIdx);
    // Without a yarn a trailer scores nothing, however well it is furnished.
    if (layout.yarn.yarnid == 0) return 0;
    CalculateTrailerScore score(account.realm.tables);
    score.UpdateCalclate(layout.pieces);
    return score.GetTotalScore(layout.yarn.yarnid, Yarns(account).Owned(layout.yarn.yarnid).favorability(), false);
}

int Trailers::TotalScore() const {
    // Adds up the stored scores; changes to a trailer since then don't count.
    return std::accumulate(scores.begin(), scores.end(), 0);
}

}  // namespace servers
