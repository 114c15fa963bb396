/*
 * Wires the tooltip and switches the item between its count and the unlimited mark.
 */
#include "stageflow/popups/QFItemToogle.h"

#include "data/DataMgr.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(QFItemToogle);

void QFItemToogle::OnLoad() {
    button->onClick.Add(this, [this] {
        SystemUI::ShowTooltip(DataMgr::GetString(itemBubbleKey), SystemPopup::ToolTipAnchor::Auto, kTooltipWidth);
    });
}

void QFItemToogle::SetCount(std::string count) {
    imgUnlimited->SetActive(useUnlimite);
    // A count passed in while the mark is shown is dropped, not kept.
    if (!useUnlimite) txtRemainCout->SetText(std::move(count));
}
