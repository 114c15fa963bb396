/*
 * Fills one cell of the photo wall from the stage ids that the wall shares: SetItem looks up the
 * stage at the cell's index and keeps its id for the touch handler.
 */
#include "lobby/photos/PhotoItem.h"

#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "lobby/photos/Tab_PhotoFrame.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(PhotoItem);

namespace {
constexpr float kUnclearedShade = 77.f / 255;
}

void PhotoItem::OnLoad() {
    // The id is read at the touch, so one handler serves all stages that the cell comes to show.
    onTouchBtn->onClick.Add(this, [this] { Call(onTouch, stageId); });
}

bool PhotoItem::CompareActive(int index) {
    // The last row can have cells to spare: 22 ids take six rows, where 20 and 21 pass and 22 and
    // 23 don't.
    return index >= 0 && index < std::ssize(Tab_PhotoFrame::StageIds);
}

void PhotoItem::SetItem(int index) {
    stageId = Tab_PhotoFrame::StageIds.at(index);
    const bool isSpecial = stageId >= Define::bigStageStartIdx;
    const bool isClear = UserInfo::IsClearStage(stageId);
    const StagePtr stage = DataMgr::GetStageData(stageId);
    const ChapterStage place = DataMgr::GetChapterStageValue(stageId);

    specialMark->SetActive(isSpecial);
    clearMark->SetActive(isClear);
    stageName->SetText(Format("{0}x{1}", stage->frameData.width, stage->frameData.height));
    photoName->SetText(DataMgr::GetStageName(stageId));
    photoIcon->SetSprite(isSpecial ? IconMgr::GetBigStageIcon(stageId)
                                   : IconMgr::GetStageIcon(place.chapter, place.stage));
    photoIcon->color = isClear ? Color::White() : Color{kUnclearedShade, kUnclearedShade, kUnclearedShade, 1};
}
