/*
 * Fills a combine cell in two ways: the list calls SetItem with an index into the page's yarns,
 * while SetupItem alone shows a yarn by its id. Both run through the base cell, which calls the
 * overrides below.
 */
#include "yarn/cells/YarnCombineItemUI.h"

#include "state/yarn/UserYarnData.h"
#include "ui/IconMgr.h"
#include "yarn/YarnDisplay.h"
#include "yarn/combine/AC_Combine.h"

REGISTER_COMPONENT(YarnCombineItemUI);

bool YarnCombineItemUI::CompareActive(int index) {
    return index >= 0 && index < std::ssize(AC_Combine::Instance->yarnDatas);
}

// SetupItem has to run first, because EnableSetup writes the full count, which the last line
// replaces. With 3 copies and 2 in slots, the cell reads "x1" and shows the check.
void YarnCombineItemUI::SetItem(int index) {
    const UserYarnData& yarn = *AC_Combine::Instance->yarnDatas.at(index);
    SetupItem(yarn.ID());
    SetupOnClickEvent([](int id) { AC_Combine::Instance->YarnClick(id); });
    const int inSlots = AC_Combine::Instance->CountInSlots(yarn.ID());
    imgCheck->SetActive(inSlots > 0);
    txtCount->SetText(YarnDisplay::Count(yarn.count - inSlots));
}

void YarnCombineItemUI::Setup(const YarnData& data) {
    YarnItemUI::Setup(data);
    txtYarnName->SetText(YarnDisplay::Name(data.id));
    imgNameplate->SetSprite(IconMgr::GetSimpleNameplate(data.rate));
}

void YarnCombineItemUI::EnableSetup(const UserYarnData& yarn) {
    YarnItemUI::EnableSetup(yarn);
    txtCount->SetText(YarnDisplay::Count(yarn.count));
    ShowDetails(true);
}

void YarnCombineItemUI::DisableSetup(const YarnData& data) {
    YarnItemUI::DisableSetup(data);
    ShowDetails(false);
}
