#include "stageflow/tutorials/Lesson.h"

#include "board/Board.h"
#include "data/DataMgr.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Templates.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/tutorials/Signal.h"
#include "state/UserInfo.h"
#include "ui/Prompt.h"
#include "ui/SystemUI.h"
#include "ui/TalkBox.h"
#include "ui/effects/EffectAmtCtrl.h"
#include "ui/popups/Pop_GraphicTuto.h"

namespace {

// Below the board, where the bottom bar stands outside a lesson: clear of the cells that the hand runs along.
constexpr Vec2 kRefusalPoint{0, -430};

}  // namespace

Lesson::Lesson(Panel_Game& panel, TutorialType type)
    : panel(panel), board(*panel.board), hooks(board.tutorial), type(type) {}

Routine Lesson::Run(Script script) {
    panel.bars->ShowBottom(false);
    co_await script(this);
    panel.bars->ShowBottom(true);
    UserInfo::tutorialModule.UpdateTutorial(type);
    Hush();
    ClearMarks();
    hooks = {};
    panel.setPlayingBan = false;
    panel.SetPlaying(true);
}

TalkBox& Lesson::Box() {
    if (!talkBox) {
        talkBox = TalkBox::Create(node);
        talkBox->StandClearOf(TalkBox::EPos::Bottom, Prompt::Shown);
    }
    return *talkBox;
}

// The box goes at the end of the frame; it lets the pointer through at once.
void Lesson::Hush() {
    const Ref box = std::exchange(talkBox, nullptr);
    if (!box) return;
    box->SetBlock(false);
    box->SelfDestroy();
}

Routine Lesson::Say(std::string key, Screen screen) {
    const Signal tapped;
    SetPointer(false);
    Box().SetTalk(DataMgr::GetString(key), screen == Screen::Dimmed);
    Box().ShowTalkBox(true);
    Box().AddListner(tapped);
    co_await tapped.Awaited();
}

Routine Lesson::Say(std::string stem, int first, int last, Screen screen) {
    for (int number = first; number <= last; ++number) co_await Say(stem + std::to_string(number), screen);
}

// The mascot steps aside while the pictures are up, so that its last line does not run on behind them; it comes back
// with its next line.
Routine Lesson::ShowPictures(std::string templateName) {
    const Signal closed;
    if (talkBox) talkBox->ShowTalkBox(false);
    Pop_GraphicTuto::Present(templateName, closed);
    co_await closed.Awaited();
}

void Lesson::Mark(Coordinate cell) {
    marks.emplace_back(board.PlaceOnCell("help/pf_PixelHighLight", cell));
}

Node* Lesson::Show(std::string_view templateName, Vec2 canvasPoint) {
    Node* shown = Templates::Instantiate(fmt::format("help/{}", templateName), node);
    shown->SetWorldPosition(canvasPoint);
    return marks.emplace_back(shown);
}

void Lesson::ClearMarks() {
    for (const Ref<Node>& mark : std::exchange(marks, {})) {
        if (mark) mark->Destroy();
    }
}

void Lesson::ShowWholePicture() {
    board.camera->autoCameraSize.Cancel();
    board.camera->ShowWholePicture();
}

void Lesson::HandOver() {
    Hush();
    SetPointer(true);
}

void Lesson::TakeThePress(const TouchFilter& admits) {
    EventSystem::PassOn(*board.node, [&](Vec2 canvasPoint) {
        const Coordinate cell = board.model.CellAt(board.camera->CanvasToWorld(canvasPoint));
        const PixelNode* pixel = board.model.Pixel(cell);
        return pixel && admits(pixel->lineNode, cell);
    });
}

// The ban keeps a bomb from switching play back on behind the lesson.
void Lesson::SetPointer(bool on) {
    panel.setPlayingBan = false;
    panel.SetPlaying(on);
    panel.playing = false;
    panel.setPlayingBan = true;
}

Routine Lesson::Guide(Cells cells, TouchFilter admits, Action TutorialHooks::* hook, std::function<bool()> done,
                      std::string refusal) {
    co_await Finished(board.camera->autoCameraSize);
    ClearMarks();
    HandOver();
    hand = Show("pf_Hand", board.CellToCanvas(cells.back()));
    PointAlong(cells);

    const Signal called;
    hooks.*hook = called;
    // A line begun or drawn elsewhere is turned away with a word, so that the player looks for the hand.
    const auto turnAway = [refusal = std::move(refusal)] {
        SystemUI::ShowToast(kRefusalPoint, DataMgr::GetString(refusal));
    };
    hooks.OnTouchDown = [this, admits, turnAway](LineNode* line, Coordinate cell) {
        hooks.dragBan = !admits(line, cell);
        if (hooks.dragBan && line) turnAway();
        return !hooks.dragBan;
    };
    hooks.OnStray = turnAway;
    TakeThePress(admits);
    co_await called.Awaited();
    if (done) co_await Until(done);

    hooks = {};
    ClearMarks();
}

void Lesson::PointAlong(const Cells& cells) {
    if (!hand || cells.empty()) return;
    const std::vector<Vec2> path = board.NodeToPath(cells, true);
    hand->SetWorldPosition(path.front());
    hand->Get<EffectAmtCtrl>()->MovePath(path);
}

Routine Lesson::GuideLine(LineNode* line) {
    board.dragInfo.nowNode = line;
    return Guide(
        line->lineData, [line](const LineNode* touched, Coordinate) { return touched == line; },
        &TutorialHooks::OnSuccessLine);
}
