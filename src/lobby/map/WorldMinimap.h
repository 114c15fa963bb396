// The list of the selected world's stages that slides out over the world map. It pages ten stages at a time, and a tap
// on a stage takes the map there.
#pragma once

#include "engine/widgets/ListView.h"
#include "foundation/Singleton.h"
#include "ui/widgets/MultiButton.h"
#include "ui/widgets/TweenRectArea.h"

class WorldMinimap : public Singleton<WorldMinimap> {
public:
    // Both are ignored while it slides.
    void Open();
    void Close(bool immediately);

    void OnClickItem(int index);
    void ScrollUp() { Scroll(true); }
    void ScrollDown() { Scroll(false); }
    void DragCheck() { Close(false); }
    void SetStageCount();
    void Refresh() { scrollView->Reload(); }
    int CheckPage() const;

private:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnDisable() override { Close(true); }

    void SetScrollPosition();
    void Scroll(bool up);
    Routine MovePage(float goal);
    float PageSize() const { return scrollView->ItemSize() * scrollMoveCount; }

    Child<ListView> scrollView{this, "stageList"};
    Child<TweenRectArea> tweenRect{this, "groupRect"};
    Child<Node> minimapCanvas{this, "minimapCanvas"};
    Child<MultiButton> scrollUp{this, "scrollUp"};
    Child<MultiButton> scrollDown{this, "scrollDown"};
    Child<Button> stageMapBtnObj{this, "btnMinimap"};
    Child<Button> outside{this, "outside"};

    int scrollMoveCount = 10;
    int currentPage = 0;  // where the running move began
    int moveValue = 0;    // the pages that it is to go
    bool prevDirect = false;
    Subscription moveScrolling;
};
