// The weekly reward shop. The sum of the trailers' scores gives a rate, and each entry up to that rate is sold once.
#pragma once

#include <vector>

#include "engine/widgets/Toggle.h"
#include "protocol/Protocol.h"
#include "trailer/score/UI_Node_TrailerShopItem.h"
#include "ui/PopupBase.h"

// The furniture and boxes of a purchase that the shop books and lists, by the item that the entry sells: all of them
// for a rate's reward box, the first piece for a furniture box, and none for anything else.
struct TrailerShopGoods {
    std::vector<FurnitureBox> boxes;
    std::vector<FurnitureInfo> pieces;

    static TrailerShopGoods Of(int itemId, const OneMessage::ShopBuy& sale);
};

class Pop_Trailer_Result_Shop : public PopupBase {
public:
    static void Create() { PopupBase::Create<Pop_Trailer_Result_Shop>("Pop_Trailer_Result_Shop", {}); }

private:
    void OnOpen() override;

    void ShowRate();
    void ShowGauge();
    void UpdateShop(int rate);
    void OnReload(UI_Node_TrailerShopItem& cell) const;
    void OnClick(const ShopData& entry);
    void Buy(const ShopData& entry);

    Child<Image> pointGauge{this, "pointGauge"};
    Children<Node> pointLines{this, "pointLine"};
    Children<Label> pointTexts{this, "pointText"};
    Child<Label> rateText{this, "userRateText"};
    Child<Label> currentPointText{this, "currentPointText"};
    Child<Image> rateImage{this, "rateImage"};
    Child<Node> ratePs{this, "ratePs"};
    Children<Toggle> rateTabs{this, "rateTab"};
    Children<Label> rateTabTexts{this, "rateTabText"};
    Child<ListView> scrollview{this, "scrollview"};
    Child<Button> helpBtn{this, "helpBtn"};

    std::vector<const ShopData*> currentShopDatas;
    int userRateIndex = -1;
    bool isInit = false;
};
