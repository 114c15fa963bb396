/*
 * Draws one level of the pass as two cells. PassRewardItem takes its data from Rows by its list
 * index and hands each cell a Track built from UserInfo at that moment; the cell derives its look
 * from comparing the level with the track. A press goes back through the callback given to Setup.
 */
#include "meta/pass/PassRewardItem.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "meta/shop/ItemTexts.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(PassRewardCell);
REGISTER_COMPONENT(PassRewardItem);

namespace {

const Color kCurrentLine{1, 0.92156863f, 0.015686275f, 1};

PassRewardCell::Track FreeTrack() {
    return {true, UserInfo::seasonInfo().freereward(), UserInfo::newPass.checkedFree};
}

// Closed until the pass is owned, while the free track is always open.
PassRewardCell::Track PassTrack() {
    return {UserInfo::seasonInfo().ownedpass(), UserInfo::seasonInfo().passreward(), UserInfo::newPass.checkedPass};
}

}  // namespace

void PassRewardCell::Show(int itemId, int count, int level, const Track& track) {
    const bool isYarn = TKUtility::CheckYarnItem(itemId);
    image->SetSprite(isYarn ? IconMgr::GetYarnIcon(itemId) : IconMgr::GetIcon(itemId));
    itemName->SetText(isYarn ? TKUtility::YarnFullName(itemId) : ItemTexts::Name(itemId));
    itemCount->SetText(ItemTexts::Count(count));

    const bool reached = track.isOpen && level <= UserInfo::PassRate();
    // Levels are claimed strictly in order: with 3 claimed and a pass rate of 6, level 4 can be
    // claimed, while 5 and 6 are reached but have to wait.
    const bool claimable = reached && level == track.claimed + 1;
    lock->SetActive(!reached);
    // Stays on for a reached level that the player has not seen yet; CheckNewReward takes it away
    // as the cell lights up.
    lockEff->SetActive(track.seen < level);
    received->SetActive(level <= track.claimed);
    unlockEff->SetActive(claimable);
    activeEff->SetActive(false);
    button->SetInteractable(claimable);
    line->color = level == UserInfo::PassRate() ? kCurrentLine : Color::White();
}

void PassRewardCell::CheckNewReward(int level, const Track& track) {
    // With a pass rate of 6 and 4 levels seen, only levels 5 and 6 light up.
    if (!track.isOpen || level > UserInfo::PassRate() || level <= track.seen) return;
    activeEff->SetActive(true);
    lockEff->SetActive(false);
}

// The span points into DataMgr's table and owns nothing, so it should be fetched anew rather than
// kept.
std::span<const BattlePassItemData> PassRewardItem::Rows() {
    const std::vector<PassPatternData>& patterns = DataMgr::battlePassData.passPatterns;
    const int index = UserInfo::passPatternIndex;
    if (index < 0 || index >= std::ssize(patterns)) return {};
    return patterns[index].passItems;
}

void PassRewardItem::Setup(std::function<void(int, bool)> getRewardFunc) {
    // Index() is read at the press, not here, because Reload can give the row another index. The
    // callback is copied for this cell first and moved into the other one after.
    freeCell->button->onClick.Set(this, [this, getRewardFunc] { getRewardFunc(Index(), true); });
    passCell->button->onClick.Set(this,
                                  [this, getRewardFunc = std::move(getRewardFunc)] { getRewardFunc(Index(), false); });
}

void PassRewardItem::Reload(ListView* list, int itemIndex) {
    // The base goes first, as RefreshRewardItem works from Index() and is not passed the new
    // index.
    ListItem::Reload(list, itemIndex);
    RefreshRewardItem();
}

void PassRewardItem::RefreshRewardItem() {
    // Covers a season without rows, where indexing the empty span would be undefined.
    if (Index() >= std::ssize(Rows())) return;
    const BattlePassItemData& row = Rows()[Index()];
    node->name = fmt::format("level_{}", RewardNum());
    rateText->SetText(std::to_string(RewardNum()));
    openRate->SetActive(RewardNum() <= UserInfo::PassRate());
    lockRate->SetActive(RewardNum() > UserInfo::PassRate());
    freeCell->Show(row.freeItemID, row.freeItemCount, RewardNum(), FreeTrack());
    passCell->Show(row.passItemID, row.passItemCount, RewardNum(), PassTrack());
}

void PassRewardItem::CheckNewReward() {
    freeCell->CheckNewReward(RewardNum(), FreeTrack());
    passCell->CheckNewReward(RewardNum(), PassTrack());
}
