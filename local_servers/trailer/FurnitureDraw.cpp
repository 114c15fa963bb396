/*
 * Narrows the furniture table by one wish after another and picks at random from what is left. A
 * wish that no remaining candidate meets is dropped, so rate outranks kind and kind outranks grid
 * type, and the list never runs empty.
 */
#include "local_servers/trailer/FurnitureDraw.h"

#include "data/Define.h"
#include "local_servers/realm/Handler.h"

namespace servers {

int DrawFurniture(Realm& realm, int rate, std::optional<int> kinds, std::optional<GridType> type) {
    std::vector<const FurnitureData*> candidates;
    for (const FurnitureData& piece : realm.tables.furnitureDatas) {
        if (piece.id != Define::Furniture_PhotoFrame_ID) candidates.push_back(&piece);
    }
    Require(!candidates.empty(), OneMessage::RESULT_ERROR_DATA);

    const auto prefer = [&candidates](auto isWished) {
        if (std::ranges::any_of(candidates, isWished)) std::erase_if(candidates, std::not_fn(isWished));
    };
    prefer([rate](const FurnitureData* piece) { return static_cast<int>(piece->rate) == rate; });
    // An unset wish equals no piece's value and so changes nothing.
    prefer([kinds](const FurnitureData* piece) { return piece->kinds == kinds; });
    prefer([type](const FurnitureData* piece) { return piece->gridType == type; });
    return realm.dice.Pick(candidates)->id;
}

}  // namespace servers
