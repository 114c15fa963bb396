// The friends' ranking of a stage, below its ready popup. What the server says of a stage is reused for a minute.
#pragma once

#include <map>
#include <span>

#include "engine/widgets/ScrollView.h"
#include "stageflow/popups/RankingNode.h"

class FriendRanking : public Component {
public:
    static constexpr int64_t stageFriendCooldown = 60'000;

    Child<ScrollView> scrollview{this, "scrollview"};

    void Show(int stageTotalIdx);
    void ResetCooldown(int stageTotalIdx) { cooldownDic.erase(stageTotalIdx); }

private:
    bool IsFresh(int stage) const;
    void Fetch(int stage);
    // Until the server has answered, the rows stand empty without a word.
    void Draw(std::span<const std::string> texts, bool answered = true);

    Children<RankingNode> rankingNodes{this, "rankingNode"};
    Child<Label> txtMyScore{this, "txtMyScore"};
    Child<Label> txtNoFriends{this, "txtNoFriends"};
    std::map<int, int64_t> cooldownDic;  // the server time of each stage's last reply
    size_t prevFriendCount = 0;
    int shownStage = 0;
};
