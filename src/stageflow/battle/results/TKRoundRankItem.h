// A row of the ranking after a round. Those who are out are grey; the player's own row has a bar of its own.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

struct RoundRankInfo;

class TKRoundRankItem : public Component {
public:
    // Without a record the row is empty.
    void Replace(const RoundRankInfo* info);

private:
    void Configure(Attributes& attributes) override;

    Child<Image> imgBarGound{this, "imgBarGound"};
    Children<Node> crowns{this, "imgCrown"};
    Child<Label> txtRank{this, "txtRank"};
    Child<Image> imgIconGround{this, "imgIconGround"};
    Child<Image> imgIcon{this, "imgIcon"};
    Child<Node> imgFuzzetPassRect{this, "imgFuzzetPassRect"};
    Child<Label> txtName{this, "txtName"};
    Sprite otherBar;
    Sprite ownBar;
};
