// A row that explains one item of a shop entry: its picture, count, name and description.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

class Shop_Furniture_Node : public ListItem {
public:
    Child<Label> itemDesc{this, "itemDesc"};

    void SetContent(int id, int count);
    void Show(const Sprite& icon, std::string name, std::string description, std::string count);

private:
    Child<Image> itemImage{this, "itemImage"};
    Child<Label> countText{this, "countText"};
    Child<Label> itemName{this, "itemName"};
};
