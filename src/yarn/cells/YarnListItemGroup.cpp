/*
 * Fills one row of cells from the IYarnList found among the node's parents, and sends clicks back
 * to that list.
 */
#include "yarn/cells/YarnListItemGroup.h"

REGISTER_COMPONENT(YarnListItemGroup);

void YarnListItemGroup::OnLoad() {
    SetItemClickEvent([this](int yarnId) { node->GetInParents<IYarnList>()->OnClickEvent(yarnId); });
}

void YarnListItemGroup::SetItemClickEvent(const YarnItemUI::YarnCallback& callback) const {
    for (YarnListItemUI* cell : yarnItems) cell->SetupOnClickEvent(callback);
}

void YarnListItemGroup::Reload(ListView* list, int row) {
    ListItem::Reload(list, row);
    const IYarnList& yarns = *node->GetInParents<IYarnList>();
    // With 4 cells to a row, row 2 starts at index 8.
    int index = row * yarnItems.size();
    for (YarnListItemUI* cell : yarnItems) {
        // In a last row that is only partly filled, the cells past the end are hidden and never
        // ask for a yarn.
        cell->SetActive(index < yarns.YarnCount());
        if (cell->ActiveSelf()) cell->SetupItem(yarns.GetYarnData(index).id);
        ++index;
    }
}
