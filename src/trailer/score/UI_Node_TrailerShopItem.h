// An entry of the weekly reward shop.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "trailer/furniture/GridCell.h"

struct ShopData;

class UI_Node_TrailerShopItem : public GridCell<UI_Node_TrailerShopItem> {
public:
    // Decided by the caller and not checked here. Open alone leaves onClickBtn pressable.
    enum class Offer { Open, Bought, RateTooLow };

    void SetContent(const ShopData& entry, Offer offer);

private:
    void OnLoad() override;
    // Shows either priceIcon with priceText or plainPriceText, never both, and hides the other
    // side, so a reused cell can change between them.
    void ShowPrice(const ShopData& entry, Offer offer);
    void OnInfo();

    Child<Image> rateLine{this, "rateLine"};
    Child<Label> rateText{this, "rateText"};
    Child<Label> countText{this, "countText"};
    Child<Image> priceIcon{this, "priceIcon"};
    Child<Label> priceText{this, "priceText"};
    Child<Label> plainPriceText{this, "plainPriceText"};  // where there is no icon to leave room for
    Child<Image> itemImage{this, "itemImage"};
    Child<Image> limitedIcon{this, "limitedIcon"};
    Child<Node> soldOut{this, "soldOut"};
    Child<Button> onInfoBtn{this, "onInfoBtn"};

    // Set by SetContent for the info button; 0 until then.
    int itemId = 0;
};
