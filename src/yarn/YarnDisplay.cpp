/*
 * Turns ids, levels and counts into the texts and sprites of the yarn screens. Names come from the
 * string table under a key built from an id or a kind's index, while levels, counts and fractions
 * are formatted on the spot. No state is kept here: the last two methods only change the button or
 * node they are given.
 */
#include "yarn/YarnDisplay.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/text/Format.h"
#include "state/yarn/PlayerYarns.h"
#include "ui/IconMgr.h"
#include "ui/widgets/YarnAvatar.h"

std::string YarnDisplay::Name(int yarnId) {
    return DataMgr::GetString(Format("_yarn_name_{0}", yarnId));
}

std::string YarnDisplay::KindName(YarnKinds kinds) {
    return DataMgr::GetString(Format("_yarn_kinds_{0}", TKUtility::YarnKindsToIndex(kinds)));
}

std::string YarnDisplay::CollectionName(int collectionId) {
    return DataMgr::GetString(Format("_collection_name_{0}", collectionId));
}

std::string YarnDisplay::Level(int level) {
    return Format("Lv.{0}", level);
}

std::string YarnDisplay::Count(int64_t count) {
    return Format("x{0}", count);
}

std::string YarnDisplay::OutOf(int64_t part, int64_t whole) {
    return Format("{0} / {1}", part, whole);
}

// Compares the length of the player's list with that of the yarn table, so 12 owned yarns out of
// 80 read "12 / 80".
std::string YarnDisplay::OwnedCount() {
    return OutOf(std::ssize(PlayerYarns::userYarnDatas), std::ssize(DataMgr::yarnDatas));
}

Sprite YarnDisplay::RateStars(YarnRate rate) {
    return Sprite::Get(Format("yarn_screens/stars_{0}", TKUtility::YarnRateToIndex(rate)));
}

void YarnDisplay::SetAvailable(Button& button, bool available) {
    button.SetInteractable(available);
    button.ShowGrey(!available);
}

// Emptying the pivot first keeps repeated calls from stacking figures on one another.
YarnAvatar* YarnDisplay::PlaceFigure(int yarnId, Node* pivot, float scale) {
    pivot->DestroyChildren();
    YarnAvatar* figure = IconMgr::GetYarnAvatar(yarnId, pivot);
    figure->SetBubble(YarnAvatar::NONE, "");
    figure->node->SetLocalPosition(Vec2(0));
    figure->SetScale(scale);
    return figure;
}
