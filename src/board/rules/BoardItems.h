// The in-game items on the board's side: the presses of their buttons, and what each does once its use is confirmed.
#pragma once

#include "board/rules/BoardPart.h"
#include "engine/core/Subscription.h"
#include "protocol/Protocol.h"

class BoardItems : public BoardPart, public Object {
public:
    using BoardPart::BoardPart;

    void OnItemButtonUp(int slot);
    void SelfItemButtonUp(int itemID);  // whatever the count and the time
    void OnItemButtonUp_AutoDrawer();
    void OnItemButtonUp_Hint();
    // The cell, which may be null, that the player picked for the auto drawer.
    void RequestAutoDraw(PixelNode* nowPixel);

    // The server's confirmation. The inventory is updated even when the board is gone.
    void ReceiveStageItemUse(const ItemContent& item,
                             const google::protobuf::RepeatedPtrField<ItemContent>& conumItems);
    // A use that was free.
    void ReceiveStageItemUse(int itemID, int consumCount);

    void Reset();

    Subscription mapHackTimer;  // active while the lines are shown

private:
    void Request(int itemID, int consumCount, bool mustUse);
    void ItemActuation(int itemID, int slot);
    void AutoDrawer(const PixelNode* nowPixel);
    void SetHintLines();
    void LineHint();

    std::vector<LineNode*> hintLines;
};
