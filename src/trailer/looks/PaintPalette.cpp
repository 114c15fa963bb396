/*
 * Turns presses on the paint buttons into onPick with the button's index. Picking doesn't move the
 * mark by itself: the owner of the palette answers by calling Mark, and keeps the index that comes
 * back.
 */
#include "trailer/looks/PaintPalette.h"

#include "data/trailer/BodyParts.h"
#include "engine/widgets/Image.h"
#include "trailer/looks/ApplyOrBuy.h"

REGISTER_COMPONENT(PaintPalette);

Sprite PaintPalette::Picture(bool isCamper, int colorIndex) {
    return Sprite::Get(fmt::format("trailer_vehicles/{}_{}", isCamper ? "camper" : "caravan", colorIndex));
}

void PaintPalette::OnLoad() {
    for (int index = 0; index < colorBtns.size(); ++index) {
        colorBtns[index]->node->Find("paint")->Get<Image>()->color = TRAILER_BORDER_COLOR.at(index).top;
        colorBtns[index]->onClick.Add(this, [this, index] { onPick.Raise(index); });
    }
}

int PaintPalette::Mark(int colorIndex) {
    // With five buttons, -1 gives 0 and 5 gives 4, so stepping past an end stays there.
    const int index = std::clamp(colorIndex, 0, colorBtns.size() - 1);
    checkImage->SetParent(colorBtns[index]->node);
    checkImage->SetAsFirstSibling();
    return index;
}

// Bit n stands for colour n: a mask of 0b101 opens 0 and 2 and leaves the lock on 1.
void PaintPalette::ShowLocks(uint8_t buyColors) {
    for (int index = 0; index < colorLock.size(); ++index) colorLock[index]->SetActive(!IsBought(buyColors, index));
}
