/*
 * Opens and folds the sheet. A touch outside folds it too, except after Hold, whose flag lasts
 * until a button in the sheet is pressed or the menu is disabled.
 */
#include "trailer/menus/FoldOutMenu.h"

REGISTER_COMPONENT(FoldOutMenu);

void FoldOutMenu::OnLoad() {
    menuBtn->onClick.Add(this, [this] { sheet->SetActive(!sheet->ActiveSelf()); });
    for (Button* button : sheet->node->GetAllInChildren<Button>()) button->onClick.Add(this, &FoldOutMenu::Fold);
    sheet->targetObjects = {node};
    sheet->outTouchEvent.Add(this, [this] {
        if (!isHeld) Fold();
    });
}

void FoldOutMenu::Hold() {
    isHeld = true;
    sheet->SetActive(true);
}

void FoldOutMenu::Fold() {
    isHeld = false;
    sheet->SetActive(false);
}
