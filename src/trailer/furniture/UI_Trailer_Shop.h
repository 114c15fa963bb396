// The page that holds the player's furniture boxes, the gauge toward the next one, and the offer of a caravan.
#pragma once

#include <set>
#include <string>

#include "engine/widgets/Toggle.h"
#include "protocol/Protocol.h"
#include "trailer/furniture/UI_Node_FurnitureBox.h"

class UI_Trailer_Shop : public Component {
public:
    // With the car index and the colour of a caravan that the server has booked.
    std::function<void(int, int)> buyCaravan;

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetContent();
    void ShowBoxes();
    void UpdateNode(UI_Node_FurnitureBox& cell) const;
    void OnClickItem(const UI_Node_FurnitureBox& cell);
    void SetSelectMode(bool on);

    void OpenBox(const FurnitureBox& box);
    void RequestOpen(const FurnitureBox& box, int priceType);
    void DeleteBox();
    void RequestDelete();
    void OfferAd();
    void ClaimAdPlays();
    void OfferCaravan();
    void BuyCaravan(int colorIndex);

    Child<Button> addCaravan{this, "addCaravan"};
    Child<Button> adBtn{this, "adBtn"};
    Child<Button> deleteBtn{this, "deleteBtn"};
    Child<Toggle> selectModeToggle{this, "selectModeToggle"};
    Child<Label> playCountText{this, "playCountText"};
    Child<Label> boxCountText{this, "boxCountText"};
    Child<Label> caravanCountText{this, "caravanCountText"};
    Child<Label> adViewText{this, "adViewText"};
    Child<Label> emptyText{this, "emptyText"};
    Child<Image> rewardGauge{this, "rewardGauge"};
    Child<ListView> scrollView{this, "scrollView"};

    std::set<std::string> removeBoxIds;  // the selection
    int64_t lastPopupOpenTime = 0;       // later boxes are marked as new
};
