/*
 * Binds player cards to counters of remaining lines and keeps them ranked. Bind fills the
 * counters, then subscribes the cards and Rerank to them, so later changes reach the display
 * without further calls. MarkLeft adds to the list of leavers that Rerank consults.
 */
#include "stageflow/battle/bars/PlayerCards.h"

#include <algorithm>

#include "board/GamePlayInfo.h"
#include "board/model/MiniPicture.h"
#include "stageflow/bars/TKTopUI_Common.h"

REGISTER_COMPONENT(PlayerCards);

namespace {

constexpr int kOwnCard = 3;

}  // namespace

// Others close the gap left by the own index: with own index 1, players 0, 2 and 3 take cards 0, 1
// and 2, and player 1 takes card 3. With too few cards the result is null.
QFPlayerInfo* PlayerCards::CardOf(int player) const {
    const int own = GamePlayInfo::MyPlayerIndex();
    const int card = player == own ? kOwnCard : player > own ? player - 1 : player;
    return card < fwPlayerinfo.size() ? fwPlayerinfo[card] : nullptr;
}

// Appends to ranking without clearing it, so it must run once per component.
void PlayerCards::Bind(const MiniPicture& miniPicture, TKTopUI_Common& counters) {
    this->counters = &counters;
    int total = 0;
    for (int player = 0; player < std::ssize(GamePlayInfo::FrameDatas); ++player) {
        counters.SetRemainNode(player, GamePlayInfo::FrameDatas[player].AllLineCount());
        total += GamePlayInfo::FrameDatas[player].AllLineCount();
        ranking.push_back(player);
    }
    counters.totalRemainNodeCounts.Set(total);

    for (const int player : ranking) {
        QFPlayerInfo* card = CardOf(player);
        if (!card) continue;
        const bool isOwn = player == GamePlayInfo::MyPlayerIndex();
        const PlayerPtr rival = isOwn ? nullptr : GamePlayInfo::GetPlayerInfo(player);
        const Sprite& picture = isOwn ? miniPicture.fullPlayPictureSprite : miniPicture.playPictureSprites.at(player);
        // A seat without a player gets an empty picture, which hides its card.
        card->SetPlayerInfo(isOwn || rival ? picture : Sprite(), rival ? &rival->player : nullptr);
        // The own card follows the total of all players; the own count has its separate label
        // below.
        Observable<int>& shown = isOwn ? counters.totalRemainNodeCounts : counters.remainNodeCounts.at(player);
        shown.Subscribe(card, [card](int count) { card->SetRemainLineCount(count); });
    }
    if (Label* own = txtOwnRemainLineCount) {
        counters.remainNodeCounts.at(GamePlayInfo::MyPlayerIndex()).Subscribe(own, [own](int count) {
            own->SetText(std::to_string(count));
        });
    }
    for (size_t player = 0; player < ranking.size(); ++player) {
        counters.remainNodeCounts.at(player).Subscribe(this, [this, &counters](int) { Rerank(counters); });
    }
}

bool PlayerCards::MarkLeft(int player) {
    QFPlayerInfo* card = CardOf(player);
    // Someone already on the list is not added twice.
    if (!card || std::ranges::find(left, player) != left.end()) return false;
    left.push_back(player);
    card->ShowLeft();
    // Before Bind there are no counters to rank by.
    if (counters) Rerank(*counters);
    return true;
}

// Whoever has left has no place.
void PlayerCards::Rerank(const TKTopUI_Common& counters) {
    const auto hasLeft = [this](int player) { return std::ranges::find(left, player) != left.end(); };
    // False sorts before true, so leavers go last, and within each group fewer lines left is
    // better. With 5, 2 and 0 lines, the last having left, the order is 2, 5, 0.
    std::ranges::stable_sort(ranking, {}, [&](int player) {
        return std::pair(hasLeft(player), counters.remainNodeCounts.at(player).Get());
    });
    for (int rankIndex = 0; rankIndex < std::ssize(ranking); ++rankIndex) {
        if (QFPlayerInfo* card = CardOf(ranking[rankIndex]))
            card->SetRank(hasLeft(ranking[rankIndex]) ? -1 : rankIndex);
    }
}
