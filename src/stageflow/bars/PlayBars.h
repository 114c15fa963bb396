// The bars above and below the board. A mode shows those that it needs and names the one that keeps its combo.
#pragma once

#include "stageflow/bars/TKBottomUI_Basic.h"
#include "stageflow/bars/TKTopUI_Basic.h"
#include "stageflow/bars/TKTopUI_Big.h"
#include "stageflow/bars/TKTopUI_Common.h"
#include "stageflow/bars/TKTopUI_Line.h"
#include "stageflow/battle/bars/TKBottomUI_P20.h"
#include "stageflow/battle/bars/TKTopUI_P20.h"

class PlayBars : public Component {
public:
    Child<TKTopUI_Common> topUI_Common{this, "topUI_Common"};
    Child<TKTopUI_Basic> topUI_Basic{this, "topUI_Basic"};
    Child<TKTopUI_Big> topUI_Big{this, "topUI_Big"};
    Child<TKTopUI_Line> topUI_Line{this, "topUI_Line"};
    Child<TKTopUI_P20> topUI_P20{this, "topUI_P20"};
    Child<TKBottomUI_Basic> bottomUI_Basic{this, "bottomUI_Basic"};
    Child<TKBottomUI_P20> bottomUI_P20{this, "bottomUI_P20"};

    // Never null once the bars are loaded. It need not be a bar that is shown.
    IComboCountChecker* comboCountChecker = nullptr;

    std::vector<TopBar*> TopBars() const { return topUI_Common->node->GetAllInChildren<TopBar>(); }

    // Hides every bar and empties its gauges, its items and the score.
    void Reset();
    // Lifts the bottom bars above a banner ad of that height.
    void MakeRoomForBanner(float height);
    // A lesson's talk box takes their place.
    void ShowBottom(bool shown) { bottomGroup->visible = shown; }

private:
    void OnLoad() override { comboCountChecker = topUI_Basic; }

    Child<Node> bottomGroup{this, "bottomGroup"};
    Child<Node> bottomBars{this, "bottomBars"};
    Child<Node> adbgObj{this, "adbgObj"};
};
