/*
 * Lists the player's yarns in rows of cells and turns a tap on a cell into a change of the
 * StickerEditor given to Serve. The list keeps no record of what is placed: a cell asks the editor
 * by its index whether its sign shows. The editor's change event then reloads the view, so
 * additions and removals need no redraw of their own here.
 */
#include "trailer/screenshot/UI_Trailer_ScreenShot_StickerList.h"

#include "data/DataMgr.h"
#include "state/yarn/PlayerYarns.h"
#include "trailer/screenshot/Pop_Trailer_Check.h"
#include "trailer/screenshot/StickerEditor.h"
#include "trailer/screenshot/UI_Node_Sticker.h"
#include "ui/SystemUI.h"
#include "ui/input/Overlays.h"

REGISTER_COMPONENT(UI_Trailer_ScreenShot_StickerList);

namespace {

constexpr int kMaxStickerCount = 5;
constexpr int kCellsPerRow = 5;
constexpr float kToastPosOffset = 60;

}  // namespace

void UI_Trailer_ScreenShot_StickerList::Serve(StickerEditor& editor) {
    stickerEditor = &editor;
    editor.onStickersChanged.Add(this, [this] {
        // While the list is not running the reload is skipped; OnEnable sets the view up again.
        if (Running()) scrollView->Reload();
    });
    scrollView->onItemCreated.Add(this, [this](ListItem& row) {
        static_cast<ScrollHorizontalGroup&>(row).SetUpItems<UI_Node_Sticker>([this](auto* cell) { WireCell(cell); });
    });
}

void UI_Trailer_ScreenShot_StickerList::WireCell(UI_Node_Sticker* cell) {
    cell->onClickBtn->onClick.Add(this, [this, cell] { ClickSticker(*cell); });
    cell->onReload.Add(this, [this, cell] { cell->usingSign->SetActive(stickerEditor->Find(cell->index) != nullptr); });
}

void UI_Trailer_ScreenShot_StickerList::OnEnable() {
    // Rounded up so that a partly filled last row counts: 11 yarns give 11 / 5 = 2.2, hence 3
    // rows. Without the cast the integer division would drop the fraction first.
    scrollView->Setup(CeilToInt(static_cast<float>(PlayerYarns::userYarnDatas.size()) / kCellsPerRow));
    Overlays::Opened(*this, [this] { SetActive(false); });
}

void UI_Trailer_ScreenShot_StickerList::OnDisable() {
    Overlays::Closed(*this);
}

void UI_Trailer_ScreenShot_StickerList::ClickSticker(const UI_Node_Sticker& cell) {
    if (!stickerEditor->Find(cell.index)) return CreateSticker(cell);
    // The index is copied, so the removal does not depend on what the cell holds when the popup
    // answers.
    const Action retrieve = WhileAlive(this, [this, index = cell.index] { stickerEditor->Delete(index); });
    Pop_Trailer_ScreenShot_Check_RetrieveSticker::Create([retrieve](auto* popup) {
        if (popup) popup->onCheck = retrieve;
    });
}

void UI_Trailer_ScreenShot_StickerList::CreateSticker(const UI_Node_Sticker& cell) {
    // With 4 stickers placed a fifth goes in; with 5 the toast names the limit instead.
    if (stickerEditor->Count() < kMaxStickerCount) return stickerEditor->Add(cell.index, cell.yarnIcon->GetSprite());
    SystemUI::ShowToast(Vec2(0, node->WorldRect().max.y + kToastPosOffset),
                        Format(DataMgr::GetString("_info_stickerlist_fail"), kMaxStickerCount));
}
