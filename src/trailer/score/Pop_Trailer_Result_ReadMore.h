// The breakdown of one trailer's score, a line for each piece.
#pragma once

#include <vector>

#include "data/trailer/CalculateTrailerScore.h"
#include "trailer/score/UI_Node_FurniturePoint.h"
#include "ui/PopupBase.h"

// Keeps the score lines as a member, so that the list can ask for a row long after SetContent has
// returned.
class Pop_Trailer_Result_ReadMore : public PopupBase {
public:
    static void Create(std::function<void(Pop_Trailer_Result_ReadMore*)> instanceCall) {
        PopupBase::Create("Pop_Trailer_Result_ReadMore", std::move(instanceCall));
    }

    // Can be called again for another trailer: the lines are replaced, not added to.
    void SetContent(const CalculateTrailerScore& calcScore, int carIndex);

private:
    void OnLoad() override;
    void OnOpen() override;

    Child<ListView> scrollView{this, "scrollView"};
    Child<Label> totalPointText{this, "totalPointText"};
    Child<Image> yarnImage{this, "yarnImage"};
    Child<Node> nothingScored{this, "nothingScored"};

    // A row's index is its index here, so the list needs a new Setup whenever this changes.
    std::vector<CalculateScoreData> scoreList;
};
