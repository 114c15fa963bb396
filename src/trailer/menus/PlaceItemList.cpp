/*
 * Builds lists of ids for the menu by filtering the player's items, sorting what is left and
 * taking the ids. Each way to sort is a row in a table that pairs the key of its text with a
 * function. SortOptions lists the texts in the table's order, so a position in that list is the
 * sortIndex that Filtered expects.
 */
#include "trailer/menus/PlaceItemList.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "state/UserInfo.h"

namespace {

template <class Item>
struct SortOption {
    const char* textKey;
    // Larger keys come first, so an option that wants the smallest on top has to negate its key.
    int (*key)(const Item&);
};

// A 2x3 piece has the key 5 for big sizes and -5 for small ones; a 1x1 piece has 2 and -2, so it
// comes after the first and before it in the second.
constexpr std::array<SortOption<UserFurnitureData>, 4> kFurnitureSorts{{
    {"_place_furniture_sort_highscore", [](const auto& piece) { return piece.Point(); }},
    {"_place_furniture_sort_bigsize", [](const auto& piece) { return piece.Size().x + piece.Size().y; }},
    {"_place_furniture_sort_smallsize", [](const auto& piece) { return -(piece.Size().x + piece.Size().y); }},
    {"_place_furniture_sort_number", [](const auto& piece) { return piece.CurrentCount(); }},
}};

constexpr std::array<SortOption<UserYarnData>, 2> kYarnSorts{{
    {"_place_trailer_yarn_sort_good", [](const auto& yarn) { return yarn.TrailerScore; }},
    {"_place_trailer_yarn_sort_attribute", [](const auto& yarn) { return TKUtility::YarnKindsToIndex(yarn.Kinds()); }},
}};

std::vector<std::string> TextsOf(const auto& options) {
    std::vector<std::string> texts;
    for (const auto& option : options) texts.push_back(DataMgr::GetString(option.textKey));
    return texts;
}

// The largest key first, and of equals the largest id.
template <class Item>
std::vector<int> Select(std::vector<std::shared_ptr<Item>> items, const SortOption<Item>& option, auto passes) {
    // The vector was taken by value, so erasing and sorting leave the player's own list as it was.
    std::erase_if(items, [&](const auto& item) { return !passes(*item); });
    // Pairs compare the key first and then the id: (5, 12) comes before (5, 7), and both before
    // (4, 90). The ids keep equal keys in a steady order, which the sort alone doesn't promise.
    std::ranges::sort(items, std::greater(),
                      [&](const auto& item) { return std::pair(option.key(*item), item->ID()); });
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->ID());
    return ids;
}

}  // namespace

std::vector<std::string> PlaceItemList::SortOptions(PlaceMode mode) {
    return mode == PlaceMode::Yarn ? TextsOf(kYarnSorts) : TextsOf(kFurnitureSorts);
}

std::vector<int> PlaceItemList::Filtered(PlaceMode mode, int filterIndex, int sortIndex) {
    const auto passes = [&](auto category) {
        // Filters are one ahead of the enum, as 0 is taken by "everything": filter 3 passes the
        // category with the value 2.
        return filterIndex == 0 || static_cast<int>(category) == filterIndex - 1;
    };
    if (mode == PlaceMode::Yarn) {
        return Select(UserInfo::userYarnDatas, kYarnSorts.at(sortIndex),
                      [&](const UserYarnData& yarn) { return passes(yarn.Rate()); });
    }
    return Select(UserInfo::GetUserFurnitureDatas(), kFurnitureSorts.at(sortIndex),
                  [&](const UserFurnitureData& piece) { return passes(piece.FurnitureType()); });
}

std::vector<int> PlaceItemList::Search(std::string_view text) {
    // The match is exact as to case, and an empty text is found in every name, so it lists all the
    // furniture.
    return Select(UserInfo::GetUserFurnitureDatas(), kFurnitureSorts[0],
                  [&](const UserFurnitureData& piece) { return piece.Name().find(text) != std::string::npos; });
}
