// One row of the friends' ranking of a stage.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class RankingNode : public Component {
public:
    enum Rank { FIRST, SECOND, THIRD, FOURTH, FIFTH, NONE };

    // A player who is neither a friend nor the player leaves the row vacant.
    void SetRankingNode(int rank, const std::string& uuid, int64_t score);

    // Points, or in the line world a play time.
    static std::string ScoreText(int64_t score);

private:
    static constexpr float kVacantAlpha = 0.25f;

    void Configure(Attributes& attributes) override;

    std::array<Sprite, THIRD + 1> sprites;
    Child<Image> imgRank{this, "imgRank"};
    Child<Image> userBg{this, "userBg"};
    Child<Node> userBgAddon{this, "userBgAddon"};
    Child<Image> userIcon{this, "userIcon"};
    Child<Label> txtRank{this, "txtRank"};
    Child<Label> userName{this, "userName"};
    Child<Label> userScore{this, "userScore"};
};
