// Announces the weekly tally: each trailer's score, and their sum.
#pragma once

#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

class Pop_Trailer_Result : public PopupBase {
public:
    static void Create(std::function<void(Pop_Trailer_Result*)> instanceCall) {
        PopupBase::Create("Pop_Trailer_Result", std::move(instanceCall));
    }

    // Runs in place of onClose.
    Action onReadMore;

    void SetContent();

private:
    void OnLoad() override;

    Child<Button> readMoreBtn{this, "readMoreBtn"};
    Child<Label> dateText{this, "dateText"};
    Child<Label> totalPointText{this, "totalPointText"};
    // By car index.
    Children<Node> ownedRows{this, "ownedRow"};
    Children<Node> lockIcons{this, "lockIcon"};
    Children<Label> trailerNameTexts{this, "trailerNameText"};
    Children<Label> trailerPointTexts{this, "trailerPointText"};
};
