/*
 * Fills one row per kind of stage, and a total row, with a count, a percentage and a bar.
 */
#include "ui/popups/Pop_PhotoFrame_MoreInfo.h"

#include "data/DataMgr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(Pop_PhotoFrame_MoreInfo);

void Pop_PhotoFrame_MoreInfo::Craete(std::function<void(Pop_PhotoFrame_MoreInfo*)> action) {
    Create("Pop_PhotoFrame_MoreInfo", std::move(action));
}

void Pop_PhotoFrame_MoreInfo::OnLoad() {
    okBtn->onClick.Add(this, &PopupBase::OnButtonClose);
}

void Pop_PhotoFrame_MoreInfo::SetTotalStageInfo(int cleardSpeed, int cleardItem, int cleardWool, int cleardSpecial) {
    // The arguments are all plain ints in an order unlike that of the rows: cleardSpeed goes to
    // the puzzle row and cleardWool to the line row.
    SetStageInfo(cleardSpeed, DataMgr::PuzzleStageCount, *puzzleRow);
    SetStageInfo(cleardSpecial, DataMgr::SpecialStageCount, *specialRow);
    SetStageInfo(cleardItem, DataMgr::ItemStageCount, *itemRow);
    SetStageInfo(cleardWool, DataMgr::LineStageCount, *lineRow);
    SetStageInfo(
        cleardSpeed + cleardSpecial + cleardItem + cleardWool,
        DataMgr::PuzzleStageCount + DataMgr::SpecialStageCount + DataMgr::ItemStageCount + DataMgr::LineStageCount,
        *totalRow);
}

void Pop_PhotoFrame_MoreInfo::SetStageInfo(int current, int total, const Node& row) {
    // A total of zero gives an empty bar instead of a division by zero. 45 of 120 shows "45/120",
    // "37.50%" and a fill of 0.375.
    const float share = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0;
    row.Find("txtCount")->Get<Label>()->SetText(fmt::format("{}/{}", current, total));
    row.Find("txtProgress")->Get<Label>()->SetText(fmt::format("{:.2f}%", share * 100));
    row.Find("imgFill")->Get<Image>()->fillAmount = share;
}
