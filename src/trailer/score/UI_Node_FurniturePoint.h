// A line of a score's breakdown: a piece, its points, and how far they are from its plain value.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

struct CalculateScoreData;

class UI_Node_FurniturePoint : public ListItem {
public:
    void SetContent(const CalculateScoreData& line);

private:
    Child<Image> furnitureImage{this, "furnitureImage"};
    Child<Label> totalPoint{this, "totalPoint"};
    Child<Label> modfiePointLabel{this, "modfiePointLabel"};
    Child<Label> modfiePoint{this, "modfiePoint"};
    Child<Node> setIocn{this, "setIocn"};
};
