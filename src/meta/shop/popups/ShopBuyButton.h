// The button of a package's popup, which shows the price and starts the purchase.
#pragma once

#include "data/tables/ShopTables.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class ShopBuyButton : public Component {
public:
    void Offer(const ShopData& entry, Action buyAction);

private:
    Child<Button> button{this, "."};
    Child<Image> imgPrice{this, "imgPrice"};
    Child<Label> txtPrice{this, "txtPrice"};
};
