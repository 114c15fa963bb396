// A row of the minimap: a stage's number and medals, grey until it is cleared.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

class MiniMapItem : public ListItem {
public:
    void Reload(ListView* list, int itemIndex) override;

private:
    void OnLoad() override;
    void UpdateItem(int stage);
    void SetGray(bool gray);

    Child<Label> stageNumber{this, "stageNumber"};
    Child<Image> medalIcon{this, "medalIcon"};
    Child<Button> stageBtn{this, "stageBtn"};
    Child<Image> backImg{this, "stageBtn"};
    Child<Image> numberBackImg{this, "numberBackImg"};
    bool cacheGrayFlag = false;
};
