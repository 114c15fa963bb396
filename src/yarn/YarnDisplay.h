// The words and looks that the yarn screens share.
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/YarnTables.h"

class Button;
class Node;
class Sprite;
class YarnAvatar;

class YarnDisplay {
public:
    static constexpr const char* kMaxLevel = "Max Level";
    // The icon of an empty slot, and of a collection that the player has not completed.
    static constexpr int kNoCollection = 10000;

    static std::string Name(int yarnId);
    static std::string KindName(YarnKinds kinds);
    static std::string CollectionName(int collectionId);
    static std::string Level(int level);
    static std::string Count(int64_t count);
    static std::string OutOf(int64_t part, int64_t whole);
    // How many of all the yarns the player owns.
    static std::string OwnedCount();

    // One star for the commonest, five for the rarest.
    static Sprite RateStars(YarnRate rate);

    // A button that is not available is grey, and takes no clicks.
    static void SetAvailable(Button& button, bool available);

    // Puts a yarn's figure, without a bubble, in the place of whatever stands below the pivot.
    static YarnAvatar* PlaceFigure(int yarnId, Node* pivot, float scale);
};
