/*
 * Handles the items that the player uses on the board. A button only leads to a request through
 * the host; the effect starts when ReceiveStageItemUse is called, which settles the slot's count
 * and goes on to ItemActuation. The auto drawer and the hint fix their target before the request,
 * in dragInfo.autoDrawNode and hintLines, because the answer names only the item and its amount.
 * The auto drawer also waits for a cell to be picked before it requests anything.
 */
#include "board/rules/BoardItems.h"

#include <algorithm>

#include "board/rules/BoardRules.h"
#include "data/DataMgr.h"
#include "engine/core/Random.h"
#include "foundation/SoundMgr.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

namespace {

constexpr int kComboSegments = 2;
constexpr size_t kLinesPerHint = 3;
constexpr float kPickToastSeconds = 1.5f;
constexpr Vec2 kAboveComboText{0, 50};

// -1 when the item has no slot.
int SlotOf(int itemID) {
    const auto& slots = UserInfo::useInGameItems;
    const auto slot = std::ranges::find(slots, itemID, &IngameItemAvailable::itemID);
    return slot == slots.end() ? -1 : static_cast<int>(slot - slots.begin());
}

}  // namespace

void BoardItems::Reset() {
    mapHackTimer.Cancel();
    hintLines.clear();
}

void BoardItems::OnItemButtonUp(int slot) {
    if (board.host->IsPlaying()) board.host->UseRequestStageItem(slot, 1, false);
}

void BoardItems::SelfItemButtonUp(int itemID) {
    Request(itemID, 1, true);
}

void BoardItems::Request(int itemID, int consumCount, bool mustUse) {
    // An item without a slot is dropped silently.
    if (const int slot = SlotOf(itemID); slot >= 0) board.host->UseRequestStageItem(slot, consumCount, mustUse);
}

void BoardItems::ReceiveStageItemUse(const ItemContent& item,
                                     const google::protobuf::RepeatedPtrField<ItemContent>& conumItems) {
    // Comes before the checks, so that the player's items are updated even if there is no slot or
    // no picture.
    UserInfo::AddItems(conumItems);
    const int slot = SlotOf(item.id());
    if (slot < 0 || !model.currentData) return;

    IngameItemAvailable& available = UserInfo::useInGameItems[slot];
    // These two take their count from the items that AddItems has just changed; the others count
    // down by what was used.
    if (item.id() == ItemID::InItem_Bigstage_AutoDrawer || item.id() == ItemID::InItem_Linestage_Hint) {
        available.haveCount = UserInfo::GetItemCnt(item.id());
    } else {
        // A use bought with Beads or an ad arrives with the item granted first: only the rest came from stock.
        int64_t granted = 0;
        for (const ItemContent& change : conumItems) {
            if (change.id() == item.id() && change.number() > 0) granted += change.number();
        }
        // One use with one item granted takes 1 - 1 = 0 from stock, and without a grant it takes
        // 1. A larger grant is held at 0.
        available.UseItem(static_cast<int>(std::max<int64_t>(item.number() - granted, 0)));
    }
    ItemActuation(item.id(), slot);
}

void BoardItems::ReceiveStageItemUse(int itemID, int consumCount) {
    const int slot = SlotOf(itemID);
    if (slot < 0) return;
    UserInfo::useInGameItems[slot].UseItem(consumCount);
    ItemActuation(itemID, slot);
}

void BoardItems::ItemActuation(int itemID, int slot) {
    const RuleData& rules = DataMgr::RuleData;
    switch (itemID) {
        case ItemID::InItem_1_MapHack:
            // A second use starts the full time anew instead of adding to what is left.
            mapHackTimer.Cancel();
            mapHackTimer = Timers::After(this, rules.item30001Time, [] {});
            board.display->PlayOverBoard("effect/mapHack");
            break;
        case ItemID::InItem_2_Time:
            board.host->AddPlayTime(rules.item30002Time);
            board.display->PlayOverBoard("effect/timeUp");
            SoundMgr::Play("itemUse");
            break;
        case ItemID::InItem_3_Bulb:
            for (int i = 0; i < rules.item30003Count; ++i) {
                // The slot number doubles as the draw type, so the order of the slots has to match
                // that enum.
                board.success.RandomDrawer(true, static_cast<RandomDrawType>(slot));
            }
            SoundMgr::Play("itemUse");
            break;
        case ItemID::InItem_4_Combo: board.host->ComboCountChecker().AddComboGauge(kComboSegments); break;
        // Returns past the ShowItemUse call below, which the other items handled here reach.
        case ItemID::InItem_Bigstage_AutoDrawer: return AutoDrawer(dragInfo.autoDrawNode);
        case ItemID::InItem_Linestage_Hint: LineHint(); break;
        default: return;
    }
    board.host->ShowItemUse(slot);
}

void BoardItems::OnItemButtonUp_AutoDrawer() {
    if (!board.host->IsPlaying()) return;
    if (dragInfo.isOnAutoDraw) return SystemUI::ShowToast(DataMgr::GetString("_info_usingItem"));
    dragInfo.isOnAutoDraw = true;
    SystemUI::ShowToast(Vec2(0, board.display->ComboTextPosition().y) + kAboveComboText,
                        DataMgr::GetString("_please_block_pick"), kPickToastSeconds);
}

void BoardItems::RequestAutoDraw(PixelNode* nowPixel) {
    // Cleared before the checks, so that picking an unsuitable cell also ends the mode, without a
    // request.
    dragInfo.isOnAutoDraw = false;
    if (!nowPixel || !nowPixel->lineNode || nowPixel->IsSuccess()) return;
    // The cell may be one of a path, and so have another owner by the time the use is confirmed.
    dragInfo.autoDrawNode = model.Pixel(nowPixel->lineNode->GetPoint(false));
    // The amount grows with the line: one of 12 cells asks for 12.
    Request(ItemID::InItem_Bigstage_AutoDrawer, nowPixel->lineNode->Length(), false);
}

void BoardItems::AutoDrawer(const PixelNode* nowPixel) {
    // Checked again, as the line may have been solved between the request and the answer.
    if (!nowPixel || nowPixel->IsSuccess()) return;
    LineNode& line = *nowPixel->lineNode;
    auto trail =
        board.display->FlyTrail(board.host->Locate(BoardHost::Landmark::AutoDrawButton, 0), line.GetPoint(true), {});
    board.success.SuccessLine(true, line, board.completion.LineComplete(line, std::move(trail), line.Length()));
}

void BoardItems::OnItemButtonUp_Hint() {
    if (!board.host->IsPlaying()) return;
    // Chosen before the request, so that no hint is asked for when there is nothing to show, and
    // kept for LineHint.
    SetHintLines();
    if (hintLines.empty() || board.tally.usedHintCount >= Define::hint_useable_count) {
        return SystemUI::ShowToast(DataMgr::GetString("_dont_use_item"));
    }
    Request(ItemID::InItem_Linestage_Hint, 1, false);
}

void BoardItems::SetHintLines() {
    hintLines = model.lineNodes;
    std::erase_if(hintLines, [this](const LineNode* line) {
        // The ends don't count, so a line of two cells is never chosen.
        const auto isUncovered = [&](Coordinate cell) { return !line->IsEnd(cell) && !model.Pixel(cell)->drawInfo; };
        return line->hintShown || std::ranges::none_of(line->lineData, isUncovered);
    });
    // Shuffled before the cut, so that the three come from all the candidates.
    Random::Shuffle(hintLines);
    // The check keeps resize from filling a shorter list up with null pointers.
    if (hintLines.size() > kLinesPerHint) hintLines.resize(kLinesPerHint);
}

void BoardItems::LineHint() {
    // The flag also keeps SetHintLines from choosing these lines again.
    for (LineNode* line : hintLines) line->hintShown = true;
    ++board.tally.usedHintCount;
}
