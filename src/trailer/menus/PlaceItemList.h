// Which of the player's furniture or yarns the placement menu lists, and in what order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class PlaceMode { Furniture, Yarn };

class PlaceItemList {
public:
    // The texts of the ways to sort.
    static std::vector<std::string> SortOptions(PlaceMode mode);

    // Filter 0 passes everything; the others pass one type of furniture, or one rate of yarn.
    static std::vector<int> Filtered(PlaceMode mode, int filterIndex, int sortIndex);
    // The furniture whose names hold the text, the most points first.
    static std::vector<int> Search(std::string_view text);
};
