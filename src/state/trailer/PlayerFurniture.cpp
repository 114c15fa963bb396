/*
 * Holds each piece of furniture in two views that have to agree: its record by uuid, and a group
 * per kind that lists the uuids. AddFurniture fills both and then enters a placed piece in its
 * trailer, so Load creates the trailers first. Lookups by uuid go from the record to the kind's
 * group and on to the table data. Moving a piece changes only its record here; the trailer's list
 * and the group's free pieces are kept by other calls.
 */
#include "state/trailer/PlayerFurniture.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "foundation/Lookup.h"
#include "protocol/ProtocolExtension.h"

UserTrailerSystemData PlayerFurniture::userTrailerSystemData;
std::map<int, std::shared_ptr<UserFurnitureData>> PlayerFurniture::userFurnitureDic;
std::map<std::string, FurnitureInfo> PlayerFurniture::furnitureInfoDic;
std::vector<FurnitureBox> PlayerFurniture::userFurnitureBoxDatas;
std::map<int, PaletteInfo> PlayerFurniture::userPaletteInfo;

namespace {

// True when that changed anything.
bool Place(FurnitureInfo& piece, int id, Vec2i code, bool rotate) {
    // The position fields hold the encoded position, which also carries the trailer, so comparing
    // them notices a move between trailers too.
    if (piece.id() == id && Vec2i(piece.posx(), piece.posy()) == code && piece.rotate() == rotate) return false;
    piece.set_id(id);
    piece.set_posx(code.x);
    piece.set_posy(code.y);
    piece.set_rotate(rotate);
    return true;
}

}  // namespace

void PlayerFurniture::AddFurniture(const FurnitureInfo& furnitureInfo) {
    // A uuid that is already known stops here, so a piece sent twice is not counted twice and its
    // first record stays.
    if (!furnitureInfoDic.emplace(furnitureInfo.uuid(), furnitureInfo).second) return;
    const FurnitureData* record = DataMgr::GetFurnitureData(furnitureInfo.id());
    // A piece whose kind is not in the tables keeps its record but joins no group, so the lookups
    // for its group and table data answer null.
    if (!record) return;

    // The index operator leaves a null pointer for a new kind, which the next line fills.
    auto& owned = userFurnitureDic[record->id];
    if (!owned) owned = std::make_shared<UserFurnitureData>(*record);
    owned->AddFurnitureInfo(furnitureInfo);

    // A stored piece is finished here, as AddFurnitureInfo has already listed it as free. For a
    // placed one, AddUUID looks the piece up again by uuid, so both maps must be filled before it
    // is called.
    if (furnitureInfo.posx() == FurniturePosition::kInStorage) return;
    const auto trailer = userTrailerSystemData.GetTrailerdata(FurniturePosition::CarIndexOf(furnitureInfo.posx()));
    if (trailer) trailer->AddUUID(furnitureInfo.uuid());
}

void PlayerFurniture::RemoveFurniture(const std::string& uuid) {
    if (const auto owned = UUIDToUserFurnitureData(uuid)) {
        owned->RemoveFurniture(uuid);
        // With its last piece gone the kind is dropped, so ContainsFurniture answers false for it.
        // The local shared pointer keeps the group alive through the erase.
        if (owned->TotalCount() == 0) userFurnitureDic.erase(owned->ID());
    }
    // Comes last, because the lookup above finds the group through this record.
    furnitureInfoDic.erase(uuid);
}

std::shared_ptr<UserFurnitureData> PlayerFurniture::TryGetUserFurnitureData(int id) {
    return ValueOr(userFurnitureDic, id);
}

bool PlayerFurniture::ContainsFurniture(int id) {
    return userFurnitureDic.contains(id);
}

std::vector<std::shared_ptr<UserFurnitureData>> PlayerFurniture::GetUserFurnitureDatas() {
    std::vector<std::shared_ptr<UserFurnitureData>> all;
    for (const auto& [id, owned] : userFurnitureDic) all.push_back(owned);
    return all;
}

FurnitureInfo* PlayerFurniture::UUIDToFurnitureInfo(const std::string& uuid) {
    return FindValue(furnitureInfoDic, uuid);
}

std::shared_ptr<UserFurnitureData> PlayerFurniture::UUIDToUserFurnitureData(const std::string& uuid) {
    const FurnitureInfo* piece = UUIDToFurnitureInfo(uuid);
    return piece ? TryGetUserFurnitureData(piece->id()) : nullptr;
}

const FurnitureData* PlayerFurniture::UUIDToFurnitureData(const std::string& uuid) {
    const auto owned = UUIDToUserFurnitureData(uuid);
    // Points at the table record rather than into the group, so it doesn't depend on the shared
    // pointer that ends here.
    return owned ? &owned->Data() : nullptr;
}

bool PlayerFurniture::TryUpdateFurniture(const std::string& uuid, int id, int carIndex, AreaType placeArea,
                                         Vec2i origin, bool isRotation) {
    FurnitureInfo* piece = UUIDToFurnitureInfo(uuid);
    // False means either an unknown uuid or a piece that already stands exactly so.
    return piece && Place(*piece, id, FurniturePosition{carIndex, placeArea, origin}.Encode(), isRotation);
}

void PlayerFurniture::ClearFurniture(const std::string& uuid) {
    FurnitureInfo* piece = UUIDToFurnitureInfo(uuid);
    // Keeps the kind and resets the rotation. The uuid is not put back among the free pieces here.
    if (piece) Place(*piece, piece->id(), Vec2i(FurniturePosition::kInStorage), false);
}

void PlayerFurniture::UpdateFurnitures(const Repeated<FurnitureInfo>& updateInfos) {
    for (const FurnitureInfo& update : updateInfos) {
        FurnitureInfo* piece = UUIDToFurnitureInfo(update.uuid());
        // Only known pieces are updated; an unknown uuid is skipped and not added.
        if (piece) Place(*piece, update.id(), {update.posx(), update.posy()}, update.rotate());
    }
}

void PlayerFurniture::AddFurnitureBox(FurnitureBox newFurnitureBox) {
    if (newFurnitureBox.id() == ItemID::None) return;  // how the server says "no box"
    auto& boxes = userFurnitureBoxDatas;
    std::erase_if(boxes, [&](const FurnitureBox& box) { return box.uuid() == newFurnitureBox.uuid(); });
    // The list runs from new to old, and this finds the first box older than the new one. With
    // times 90, 70, 40, a new 70 goes between 70 and 40, after its equal. The search relies on the
    // list being sorted, so boxes should be added only through here.
    const auto place = std::ranges::upper_bound(boxes, newFurnitureBox.timems(), std::greater(), &FurnitureBox::timems);
    boxes.insert(place, std::move(newFurnitureBox));
}

PaletteInfo* PlayerFurniture::GetPalette(int paletteId) {
    return FindValue(userPaletteInfo, paletteId);
}

void PlayerFurniture::UpdatePalette(int paletteId, bool isOwn, int activeCount) {
    PaletteInfo& palette = userPaletteInfo[paletteId];
    // The line above creates a blank entry for a new palette, so the id has to be written as well.
    palette.set_paletteid(paletteId);
    palette.set_isown(isOwn);
    palette.set_activecount(activeCount);
}

void PlayerFurniture::Load(const OneMessage::AccountCheckExtend& reply) {
    Clear();
    // GetTrailerdata uses the place in the list as the trailer's index, so trailers are added by
    // rising index whatever their order in the reply: 1, 0 is stored as 0, 1.
    for (int index = 0; index < reply.campingcarinfo_size(); ++index) {
        const auto hasIndex = [&](const CampingCarInfo& trailer) { return trailer.idx() == index; };
        if (const auto* trailer = ProtocolExtension::Find(reply.campingcarinfo(), hasIndex)) {
            userTrailerSystemData.SetTrailerData(*trailer);
        }
    }
    for (const FurnitureInfo& piece : reply.furnitureinfo()) AddFurniture(piece);
    for (const FurnitureBox& box : reply.furniturebox()) AddFurnitureBox(box);
    for (const PaletteInfo& palette : reply.paletteinfo()) userPaletteInfo[palette.paletteid()] = palette;
}

void PlayerFurniture::StartDay(const OneMessage::DailyRefresh& refresh) {
    auto& trailers = userTrailerSystemData;
    trailers.isCalculateCampingCarScore = refresh.iscalculatecampingcarscore();
    trailers.totalScore = 0;
    // Stops at the shorter of the two lists: with three scores and two trailers, the third score
    // is neither stored nor added to the total.
    for (int index = 0; index < std::min(refresh.campingcarscore_size(), trailers.TrailerCount()); ++index) {
        trailers.trailerDataList[index]->UpdateScore(refresh.campingcarscore(index));
        trailers.totalScore += refresh.campingcarscore(index);
    }
}

void PlayerFurniture::Clear() {
    userTrailerSystemData.Clear();
    userFurnitureDic.clear();
    furnitureInfoDic.clear();
    userFurnitureBoxDatas.clear();
    userPaletteInfo.clear();
}
