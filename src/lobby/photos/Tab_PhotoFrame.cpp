/*
 * Builds the photo wall for the two filter boxes and keeps the chapter bar in step with it. A
 * filter change runs one way: the boxes set the wall's filters, these give the stage ids, and from
 * them come the count, the rows and the chapter entries. The ids are static and read by the cells,
 * so they must be in place before the list is set up. Scrolling leaves all that alone and just
 * marks the chapters anew.
 */
#include "lobby/photos/Tab_PhotoFrame.h"

#include "board/StagePreview.h"
#include "data/DataMgr.h"
#include "lobby/photos/PhotoItem.h"
#include "stageflow/popups/Pop_PhotoInfo.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_PhotoFrame_MoreInfo.h"

REGISTER_COMPONENT(Tab_PhotoFrame);

namespace {

constexpr float kRowTolerance = 10;

int ChapterCount() {
    return static_cast<int>(DataMgr::stageStruct.stageCounts.size());
}

void ShowStatistics() {
    Pop_PhotoFrame_MoreInfo::Craete([](Pop_PhotoFrame_MoreInfo* popup) {
        // The cleared stages are indices from 0, so 9 means ten stages and -1 gives 0.
        if (popup)
            popup->SetTotalStageInfo(UserInfo::ClearedSpeedStage + 1, UserInfo::CleardItemStage + 1,
                                     UserInfo::CleardLineStage + 1, UserInfo::CleardSpecialStage + 1);
    });
}

}  // namespace

void Tab_PhotoFrame::OnLoad() {
    moreInfoBtn->onClick.Add(this, ShowStatistics);
    helpBtn->onClick.Add(this, [] { SystemUI::ShowPopup(DataMgr::GetString("_photo_frame_help")); });
    commonCheckBox->onValueChanged.Add(this, &Tab_PhotoFrame::CheckBoxValueChanged);
    specialCheckBox->onValueChanged.Add(this, &Tab_PhotoFrame::CheckBoxValueChanged);
    scrollView->onItemCreated.Add(this, [this](ListItem& row) {
        for (PhotoItem* cell : row.node->GetAllInChildren<PhotoItem>()) {
            cell->onTouch = [this](int stageId) { PhotoTouchEvnet(stageId); };
        }
    });
    previewBar->Init(scrollView, [this] { MarkChapterInView(); });
}

void Tab_PhotoFrame::OnDisable() {
    // The emptied list is filled again by OnVisible, which runs the whole rebuild.
    scrollView->Setup(0);
    previewBar->Release();
    StagePreview::Dispose_Preview();
}

void Tab_PhotoFrame::OnVisible() {
    CheckBoxValueChanged();
    Lobby_TabPanel::OnVisible();
}

void Tab_PhotoFrame::OnNotVisible() {
    Lobby_TabPanel::OnNotVisible();
    StagePreview::Dispose_Preview();
}

void Tab_PhotoFrame::Replace() {
    if (IsVisible()) CheckBoxValueChanged();
}

// The one filter that is on can't be switched off.
void Tab_PhotoFrame::CheckBoxValueChanged() {
    wall = {.showsNormal = commonCheckBox->IsOn(), .showsSpecial = specialCheckBox->IsOn()};
    commonCheckBox->SetInteractable(wall.showsSpecial);
    specialCheckBox->SetInteractable(wall.showsNormal);
    RefreshScrollView();
}

void Tab_PhotoFrame::RefreshScrollView() {
    StageIds = wall.StageIds(ChapterCount());
    ShowCount();

    // Rounds up, so that a part-filled last row counts: 22 pictures need (22 + 3) / 4 = 6 rows.
    scrollView->Setup((static_cast<int>(StageIds.size()) + PhotoWall::kColumns - 1) / PhotoWall::kColumns);
    if (!wall.showsNormal) {
        // Room below the last row, so that every chapter can come to the top.
        Node* content = scrollView->Content();
        // If the view is three rows high, this adds two rows of room, and the last row can stand
        // alone at the top.
        content->SetHeight(content->Size().y + scrollView->Viewport()->Size().y - scrollView->ItemSize());
    }
    scrollView->ScrollTo(0);
    FillChapters();
}

void Tab_PhotoFrame::ShowCount() {
    const auto cleared = std::ranges::count_if(UserInfo::userStageInfoDic, [this](const auto& entry) {
        const StageInfo& stage = entry.second;
        // A normal stage depends on its filter alone; any other must be a big stage that has been
        // bought, with the special filter on.
        const bool counts =
            stage.IsNormalStage() ? wall.showsNormal : wall.showsSpecial && stage.IsBigStage() && stage.isBuy;
        return counts && stage.isClear;
    });
    const int total =
        (wall.showsNormal ? DataMgr::PuzzleStageCount : 0) + (wall.showsSpecial ? DataMgr::SpecialStageCount : 0);
    photoCountText->SetText(Format("{0} / {1}", static_cast<int>(cleared), total));
}

void Tab_PhotoFrame::FillChapters() {
    previewBar->Refresh(ChapterCount(), [this](int chapter) {
        // With both filters on, chapter 3 starts in row 66 / 4 = 16, so the glide goes to 16 row
        // heights.
        previewBar->SmoothMove(static_cast<float>(wall.FirstRow(chapter)) * scrollView->ItemSize());
    });
    MarkChapterInView();
}

void Tab_PhotoFrame::MarkChapterInView() {
    // The tolerance counts a stop just short of a row as that row: with rows of 300, position 595
    // gives 605 / 300, row 2. A pull beyond the top stays at row 0.
    const int row =
        std::max(0, FloorToInt((scrollView->Content()->Position().y + kRowTolerance) / scrollView->ItemSize()));
    previewBar->Highlight([&](int chapter) { return wall.IsInView(chapter, row); });
}

void Tab_PhotoFrame::PhotoTouchEvnet(int stageIndex) {
    UIMgr::Instance->photoInfo->Open(stageIndex);
}
