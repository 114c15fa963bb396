/*
 * Offers to buy hints in the line world, unless the stock is full, which a toast then tells.
 */
#include "stageflow/bars/TKTopUI_Line.h"

#include "data/DataMgr.h"

REGISTER_COMPONENT(TKTopUI_Line);

void TKTopUI_Line::ShowBuyPopup(int consumCount) {
    if (RefuseIfFull()) return;
    OfferPurchase({.title = DataMgr::GetString("_ad_msg_line_stage_title"),
                   .mainContent = DataMgr::GetString(Item().questionKey)},
                  consumCount);
}
