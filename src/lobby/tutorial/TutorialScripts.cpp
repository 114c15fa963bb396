/*
 * Plays the tutorials as coroutines that each keep their own guide, speak lines by text key and
 * report their step. Script picks the routine for a step. A script that may run on into the next
 * waits for the server's answer first, and then compares the cleared index with the thresholds
 * below. The scripts reach the map, the ready popup and the state bar through UIMgr, so these have
 * to exist when a line uses them.
 */
#include "lobby/tutorial/TutorialScripts.h"

#include "data/DataMgr.h"
#include "lobby/bars/QFStateBar.h"
#include "lobby/map/MapGroup.h"
#include "lobby/map/QFSceneButton.h"
#include "lobby/map/WorldmapScroll.h"
#include "lobby/tutorial/TutorialGuide.h"
#include "stageflow/popups/Pop_StageReady.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_GraphicTuto.h"

REGISTER_COMPONENT(TutorialScripts);

namespace {

constexpr float kReadyPopupSeconds = 0.3f;
constexpr Vec2 kFrameMargin{20, 20};
constexpr Vec2 kCounterMargin{28, 22};

// Cleared-stage indexes from which one script runs on into the next.
constexpr int kSpecialStagesAt = 9;
// Counted from zero, as the cleared indexes are: 19 stands for twenty cleared stages, and 9 above
// for ten.
constexpr int kFirstChapterEnd = 19;

// Dereferenced without a test, so this is only for scripts that run while the lobby has its map.
WorldmapScroll& Map() {
    return *UIMgr::Instance->worldmapScroll;
}

Pop_StageReady& StageReady() {
    return *UIMgr::Instance->stageReady.Get();
}

// Scrolling alone isn't enough: StageButton dereferences group 0, so the script has to wait until
// the map has that group.
Routine GoToFirstStage() {
    Map().GotoStage(0, true);
    co_await Until([] { return Map().FindGroup(0) != nullptr; });
}

// Needs GoToFirstStage to have finished. The index counts within the first group, from 0, and at()
// throws when it is out of range.
QFSceneButton& StageButton(int index) {
    return *Map().FindGroup(0)->qfSceneButtons.at(index);
}

// The script goes on whatever the answer: a step that was not booked is offered again. A step's gift comes with the
// answer, so a script that promises one reports while it speaks, and the ready popup behind it counts the gift.
void Report(TutorialType step) {
    UserInfo::tutorialModule.UpdateTutorial(step);
}

Routine ReportAndWait(TutorialType step) {
    // Shared, since the answer may come after the routine has been cut short.
    const auto answered = std::make_shared<bool>(false);
    // Set before the request goes out, so that the answer is what takes it off again, whether the
    // step was booked or not.
    SystemUI::SetLoading(true);
    UserInfo::tutorialModule.UpdateTutorial(step, [answered](bool) {
        SystemUI::SetLoading(false);
        *answered = true;
    });
    co_await Until([answered] { return *answered; });
}

// Doesn't wait for the picture to be closed; the step is reported while it is still up. A null
// picture only reports.
Routine ShowAndReport(TutorialType step, const char* picture) {
    if (picture) Pop_GraphicTuto::Present(picture);
    Report(step);
    co_return;
}

// PointAt lifts the stage's node, which AskToPress relies on to let the press through. The press
// also does the button's own work, which brings up the ready popup that the callers wait for.
Routine AskToOpenStage(TutorialGuide* guide, int index, std::string key) {
    guide->PointAt(StageButton(index).node);
    co_await guide->AskToPress(StageButton(index).myButton.Get(), key);
}

// Keeps the screen covered while the popup comes up.
Routine AwaitReadyPopup(TutorialGuide* guide) {
    // The guide has no bubble here, as AskToPress ended with Leave or the script has just begun.
    // Block makes one that holds the pointer without a word.
    guide->Block();
    co_await Seconds(kReadyPopupSeconds);
}

Routine AskToStart(TutorialGuide* guide, std::string key) {
    // LineWorld_0 turns dimming off for its lines over the popup; the request to press Start has
    // it on again.
    guide->dims = true;
    guide->Frame(StageReady().btnStart->node, kFrameMargin);
    co_await guide->AskToPress(StageReady().btnStart.Get(), key);
}

}  // namespace

Routine TutorialScripts::Script(TutorialType step) {
    switch (step) {
        case TutorialType::SpeedWorld_0: return SpeedWorld_0();
        case TutorialType::SpeedWorld_10: return SpeedWorld_10();
        case TutorialType::SpeedWorld_20: return SpeedWorld_20();
        case TutorialType::ItemWorld_0: return ItemWorld_0();
        case TutorialType::ItemWorld_20: return ShowAndReport(step, "Pop_Help_ItemStage_OpenBomb2");
        case TutorialType::ItemWorld_40: return ShowAndReport(step, "Pop_Help_ItemStage_OpenBomb3");
        case TutorialType::ItemWorld_100: return ShowAndReport(step, "Pop_Help_ItemStage_OpenBomb4");
        case TutorialType::LineWorld_0: return LineWorld_0();
        case TutorialType::LineWorld_1: return LineWorld_1();
        case TutorialType::LineWorld_2: return LineWorld_2();
        case TutorialType::LineWorld_3: return LineWorld_3();
        // Steps without a script of their own are booked without showing anything. SpeedWorld_1 is
        // one of them when it comes through here, as World1Tutorial starts from a button press
        // instead.
        default: return ShowAndReport(step, nullptr);
    }
}

Routine TutorialScripts::SpeedWorld_0() {
    TutorialGuide guide(node);
    co_await guide.Say("_new_tuto_speed_0_0");
    co_await GoToFirstStage();
    co_await guide.Say("_new_tuto_speed_0", 1, 2);
    co_await guide.ShowPicture("Pop_Help_Stage_1");
    co_await guide.Say("_new_tuto_speed_0", 3, 5);
    co_await guide.ShowPicture("Pop_Help_LineStage_Medal");
    co_await guide.Say("_new_tuto_speed_0_6");
    // The guide lives until the routine ends, which includes SpeedWorld_10 below with a guide of
    // its own, so it has to clear the screen now.
    guide.Leave();

    // Needs the first group, which GoToFirstStage has waited for, and comes before the waits below
    // so that a later press finds it bound.
    BindWorld1Tutorial();
    co_await ReportAndWait(TutorialType::SpeedWorld_0);
    if (UserInfo::ClearedSpeedStage >= kSpecialStagesAt) co_await SpeedWorld_10();
}

// The map recycles its buttons, so the bound one may stand for another chapter or world by the time it is pressed.
void TutorialScripts::BindWorld1Tutorial() {
    QFSceneButton* button = &StageButton(0);
    // Drops the binding of an earlier run, so that one press can't start World1Tutorial twice.
    firstStageBinding.Cancel();
    firstStageBinding = button->myButton->onClick.Add(this, [this, button] {
        // A press that stands for another stage leaves the binding in place for a later one.
        if (UserInfo::StageModeValue() != LocalData::StageModeValue::SpeedMode || button->chapterIdx != 0) return;
        firstStageBinding.Cancel();
        Start(World1Tutorial());
    });
}

// Starts from the press that opens the first stage, so it opens with the wait for the ready popup.
// The frames need that popup's parts.
Routine TutorialScripts::World1Tutorial() {
    TutorialGuide guide(node);
    co_await AwaitReadyPopup(&guide);
    guide.Frame(StageReady().timeLabelRect, kFrameMargin);
    co_await guide.Say("_new_tuto_speed_1_0");
    guide.Frame(StageReady().itemViewRect, kFrameMargin);
    co_await guide.Say("_new_tuto_speed_1_1");
    Report(TutorialType::SpeedWorld_1);
    co_await guide.Say("_new_tuto_speed_1_2");
    co_await guide.ShowPicture("Pop_Help_Item");
    co_await guide.Say("_new_tuto_speed_1_3");
    co_await AskToStart(&guide, "_new_tuto_speed_1_4");
}

Routine TutorialScripts::SpeedWorld_10() {
    TutorialGuide guide(node);
    co_await guide.Say("_tuto_r10", 0, 4);
    co_await guide.ShowPicture("Pop_Help_Stage_10");
    co_await ReportAndWait(TutorialType::SpeedWorld_10);
    // With a cleared index of 12, SpeedWorld_0 runs on into this script (12 >= 9) but this one
    // ends here (12 < 19); with 19 all three play in a row.
    if (UserInfo::ClearedSpeedStage >= kFirstChapterEnd) co_await SpeedWorld_20();
}

Routine TutorialScripts::SpeedWorld_20() {
    SystemUI::ShowPopup(DataMgr::GetString("_info_p20_condition_open"));
    Report(TutorialType::SpeedWorld_20);
    co_return;
}

Routine TutorialScripts::ItemWorld_0() {
    TutorialGuide guide(node);
    // Sent before the first line, so the step can be booked even if the player leaves while the
    // mascot talks.
    Report(TutorialType::ItemWorld_0);
    co_await guide.Say("_tuto_i0", 0, 2);
    co_await guide.ShowPicture("Pop_Help_ItemStage_OpenBomb1");
}

Routine TutorialScripts::LineWorld_0() {
    TutorialGuide guide(node);
    co_await guide.Say("_new_tuto_0_0");
    co_await GoToFirstStage();
    co_await guide.Say("_new_tuto_0", 1, 3);

    WorldmapCharacter& avatar = *Map().playerYarn;
    avatar.SetRevealed(true);
    avatar.yarn->skeleton->PlayThenLoop("03_open", "01_base");
    guide.Lift(avatar.node);
    co_await guide.Say("_new_tuto_0_4");
    co_await AskToOpenStage(&guide, 0, "_new_tuto_0_5");

    co_await AwaitReadyPopup(&guide);
    guide.dims = false;
    co_await guide.Say("_new_tuto_0", 6, 8);
    co_await AskToStart(&guide, "_new_tuto_0_9");
    // Reported only once Start has been pressed or has gone, so a player who leaves earlier gets
    // the whole script again.
    co_await ReportAndWait(TutorialType::LineWorld_0);
}

Routine TutorialScripts::LineWorld_1() {
    TutorialGuide guide(node);
    co_await GoToFirstStage();
    co_await guide.Say("_new_tuto_1_0");
    guide.Frame(UIMgr::StateBar->fuzzet->node, kCounterMargin);
    co_await guide.Say("_new_tuto_1", 1, 2);
    guide.Frame(UIMgr::StateBar->gold->node, kCounterMargin);
    co_await guide.Say("_new_tuto_1_3");
    guide.Frame(UIMgr::StateBar->gem->node, kCounterMargin);
    co_await guide.Say("_new_tuto_1_4");
    guide.PutBack();
    co_await guide.Say("_new_tuto_1_5");
    co_await guide.ShowPicture("Pop_Help_Stage_3");
    co_await AskToOpenStage(&guide, 1, "_new_tuto_1_6");

    co_await AwaitReadyPopup(&guide);
    guide.Frame(StageReady().itemRect, kFrameMargin);
    // The numbers in the text keys don't follow the steps: this script goes on from "_new_tuto_1"
    // to "_new_tuto_2", LineWorld_2 uses 3 and LineWorld_3 uses 4.
    co_await guide.Say("_new_tuto_2_0");
    co_await guide.ShowPicture("Pop_Help_LineStage_hint");
    Report(TutorialType::LineWorld_1);
    co_await guide.Say("_new_tuto_2_1");
    co_await AskToStart(&guide, "_new_tuto_2_2");
}

Routine TutorialScripts::LineWorld_2() {
    TutorialGuide guide(node);
    co_await guide.Say("_new_tuto_3_0");
    // Takes the bubble away while the system popup waits for the player; Frame below makes a new
    // one.
    guide.Leave();
    co_await SystemUI::AwaitPopup(DataMgr::GetString("_info_new_worlds_condition_open"));
    guide.Frame(UIMgr::StateBar->btnPuzzleMode->node->Parent(), kFrameMargin);
    co_await guide.Say("_new_tuto_3_1");
    guide.Leave();

    co_await ReportAndWait(TutorialType::LineWorld_2);
    // When LineWorld_3 follows, the attendance check is left to it, so that it doesn't run twice
    // or come up under the next script.
    if (UserInfo::CleardLineStage >= kFirstChapterEnd) {
        co_await LineWorld_3();
    } else {
        UserInfo::CheckAttendanceAndNotice();
    }
}

Routine TutorialScripts::LineWorld_3() {
    TutorialGuide guide(node);
    co_await guide.Say("_new_tuto_4", 0, 2);
    co_await guide.ShowPicture("Pop_Help_LineStage_Chapter");
    co_await guide.Say("_new_tuto_4", 3, 4);
    guide.Leave();

    co_await ReportAndWait(TutorialType::LineWorld_3);
    // At an index of exactly 19 no attendance check follows this script; from 20 on it does.
    if (UserInfo::CleardLineStage > kFirstChapterEnd) UserInfo::CheckAttendanceAndNotice();
}
