/*
 * Passes the board's calls on to the panel, its clock, its bars and its mode, and keeps no state
 * but the reference to the panel. For items, OwnBarOf first decides from the item in the slot
 * whether the big or the line bar answers; the basic bar serves the rest.
 */
#include "stageflow/BoardBridge.h"

#include "board/Board.h"
#include "board/GamePlayInfo.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/modes/PlayMode.h"
#include "state/UserInfo.h"

bool BoardBridge::IsPlaying() const {
    return panel.IsPlaying();
}

void BoardBridge::SetPlaying(bool on) {
    panel.SetPlaying(on);
}

void BoardBridge::GameClear() {
    panel.GameClear();
}

float BoardBridge::RemainingTime() const {
    return panel.clock.remainingTime;
}

void BoardBridge::AddPlayTime(float seconds) {
    panel.clock.AddTime(seconds);
}

IComboCountChecker& BoardBridge::ComboCountChecker() {
    return *panel.bars->comboCountChecker;
}

void BoardBridge::AddScore(int score) {
    panel.bars->bottomUI_Basic->AddScore(score);
}

void BoardBridge::SetScoreEffect() {
    panel.bars->bottomUI_Basic->SetScoreEffect();
}

void BoardBridge::CompleteNode(int count) {
    // The common bar keeps its nodes by player, so the calls about nodes name this player's index.
    panel.bars->topUI_Common->CompleteNode(GamePlayInfo::MyPlayerIndex(), count);
}

void BoardBridge::SetRemainNode(int count) {
    panel.bars->topUI_Common->SetRemainNode(GamePlayInfo::MyPlayerIndex(), count);
}

bool BoardBridge::IsClear() const {
    return panel.bars->topUI_Common->IsClear(GamePlayInfo::MyPlayerIndex());
}

UntimedTopBar* BoardBridge::OwnBarOf(int slot) const {
    // A slot outside the list gives null, and so counts as one of the basic bar's. std::ssize is
    // signed, which keeps the comparison with an int sound.
    if (slot < 0 || slot >= std::ssize(UserInfo::useInGameItems)) return nullptr;
    switch (UserInfo::useInGameItems[slot].itemID) {
        case ItemID::InItem_Bigstage_AutoDrawer: return panel.bars->topUI_Big;
        case ItemID::InItem_Linestage_Hint: return panel.bars->topUI_Line;
        default: return nullptr;
    }
}

void BoardBridge::UseRequestStageItem(int slot, int consumCount, bool mustUse) {
    if (UntimedTopBar* bar = OwnBarOf(slot)) return bar->UseRequestStageItem(slot, consumCount);
    // Only the basic bar is told the remaining time, whether the map hack is still running, and
    // mustUse. The other two bars take just the slot and the amount.
    panel.bars->topUI_Basic->UseRequestStageItem(slot, consumCount, RemainingTime(),
                                                 panel.board->items.mapHackTimer.Active(), mustUse);
}

void BoardBridge::ShowItemUse(int slot) {
    if (UntimedTopBar* bar = OwnBarOf(slot)) return bar->ShowCount();
    panel.bars->topUI_Basic->RePlaceStageItemCount(slot);
    panel.bars->topUI_Basic->SetItemUseEffect(slot);
}

void BoardBridge::ShowAutoLineUse(int cellsToKnit) {
    panel.bars->topUI_Big->ShowCount(cellsToKnit);
    // The count is passed on even for 0 cells, but the effect needs at least one.
    if (cellsToKnit > 0) panel.bars->topUI_Big->SetAutoLineUseEffect();
}

Vec2 BoardBridge::Locate(Landmark landmark, int slot) const {
    switch (landmark) {
        // The slot matters for this landmark alone, and must be an index into the basic bar's
        // buttons.
        case Landmark::ItemButton: return panel.bars->topUI_Basic->tkInItembuttons[slot]->node->WorldPosition();
        case Landmark::AutoDrawButton: return panel.bars->topUI_Big->btnItem->node->WorldPosition();
        // Other places depend on the mode, so ask for them only while a showing has one.
        default: return panel.Mode()->Locate(landmark);
    }
}
