/*
 * Fills the ready popup from a stage index and its data, with one layout for the line world and
 * another for the rest. Open keeps the picture and the start action; ReOpen brings the popup up
 * again with the kept picture, since disabling the popup takes it off the widget. The start button
 * goes through the play point check first and reaches the shared start only from its callback.
 */
#include "stageflow/popups/Pop_StageReady.h"

#include "data/DataMgr.h"
#include "data/Truncate.h"
#include "engine/text/Format.h"
#include "stageflow/RefillableItem.h"
#include "stageflow/StageClock.h"
#include "stageflow/StageLabels.h"
#include "state/UserInfo.h"
#include "ui/popups/Pop_GraphicTuto.h"

REGISTER_COMPONENT(Pop_StageReady);

namespace {

constexpr float kBodyHeight = 453;
constexpr float kLineBodyHeight = 353;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void Pop_StageReady::OnLoad() {
    ReadyPopup::OnLoad();
    btnhelp->onClick.Add(this, [] {
        Pop_GraphicTuto::Present(UserInfo::SelectedWorld() == World::Line ? "Pop_Help_LineStage_hint"
                                                                          : "Pop_Help_Item");
    });
    UserInfo::onStageScoreChanged.Add(this, &Pop_StageReady::ResetCooldown);
}

void Pop_StageReady::Open(Sprite icon, Sprite ground, int stageTotalIdx, const StageData& stageData,
                          Action startAction) {
    // Indices from lineStageStartIdx upwards belong to the line world. The help button and the
    // ranking's score texts ask SelectedWorld instead, so both must agree when the popup opens.
    const bool lineWorld = stageTotalIdx >= Define::lineStageStartIdx;
    // Has to be set before ReOpen, which puts it on imgIcon.
    stagePicture = std::move(icon);
    ReOpen();
    ArrangeFor(lineWorld);

    txtStage->SetText(StageLabels::Title(stageTotalIdx));
    txtTitle->SetText(DataMgr::GetString(stageData.frameName));
    imgRect->SetSprite(std::move(ground));
    imgClearMark->SetActive(lineWorld && UserInfo::IsClearStage(stageTotalIdx));
    // With 2 medals, the marks at 0 and 1 light up and the rest go dark.
    for (int i = 0; i < imgMedals.size(); ++i) imgMedals[i]->SetActive(i < UserInfo::GetStageMedal(stageTotalIdx));
    ShowGoals(stageData.frameData, lineWorld);
    ShowStock();
    ranking->Show(stageTotalIdx);
    StageStart = std::move(startAction);
}

void Pop_StageReady::ReOpen() {
    ranking->scrollview->ScrollToStart();
    // The ranking cannot be scrolled while the popup is still opening; the callback turns
    // scrolling back on.
    if (Open_Bubble(Dim::Normal, [this] { ranking->scrollview->SetEnabled(true); })) {
        ranking->scrollview->SetEnabled(false);
    }
    imgIcon->SetSprite(stagePicture);
}

void Pop_StageReady::ArrangeFor(bool lineWorld) {
    // The body stands on its lower edge, so that the start button and the ranking keep their places.
    bodyRect->SetHeight(lineWorld ? kLineBodyHeight : kBodyHeight);
    items->SetActive(!lineWorld);
    lineItemPanel->SetActive(lineWorld);
    targetScorePanel->SetActive(!lineWorld);
    imgMedalSlots->SetActive(!lineWorld);
}

void Pop_StageReady::ShowGoals(const FrameData& picture, bool lineWorld) {
    // 125 seconds read 02:05. Minutes do not roll over into hours, so 3600 seconds read 60:00.
    const int seconds = Truncate(StageClock::TimeLimitOf(picture));
    txtTime->SetText(lineWorld ? DataMgr::GetString("_unlimited")
                               : Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
    txtSize->SetText(SizeText(picture));
    txtTargetScore->SetText(FormatValue(DataMgr::RuleData.GetFinalTargetScore(picture), "#,0"));
}

RefillableItem Pop_StageReady::OwnItem() const {
    return RefillableItem::Hint();
}

void Pop_StageReady::ShowStock() {
    hintCountText->SetText(StockText(OwnItem()));
    items->Refresh();
}

void Pop_StageReady::OnButtonStart() {
    // The answer may come after the popup is gone, hence WhileAlive. The base method is named in
    // full because a plain OnButtonStart() would land here again and repeat the check.
    UserInfo::CheckHavePoint_AfterAD(ItemID::RedFuzzet, 1, WhileAlive(this, [this] { ReadyPopup::OnButtonStart(); }));
}
