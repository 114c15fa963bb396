#include "board/Board.h"
#include "stageflow/Panel_Game.h"
#include "stageflow/bars/PlayBars.h"
#include "stageflow/tutorials/Scripts.h"
#include "ui/TalkBox.h"

// Some of these texts have their Korean wording for a key.
namespace {

using enum Lesson::Screen;

constexpr const char* kText = "_new_tuto_woolstage_1_";

// The first stage of the line world is drawn to fit these.
constexpr int kPairOfTwos = 0;
constexpr int kPairOfFives = 10;
constexpr Coordinate kDetour[] = {{3, 3}, {3, 4}, {2, 4}};  // between the fives, through a line of six

constexpr float kHighlightMargin = 10;

bool FitsTheScript(const BoardModel& model) {
    return model.lineNodes.size() > kPairOfFives && model.lineNodes[kPairOfTwos]->Length() == 2 &&
           model.lineNodes[kPairOfFives]->Length() == std::ssize(kDetour) + 2 &&
           std::ranges::all_of(kDetour, [&](Coordinate cell) { return model.Pixel(cell) != nullptr; });
}

void MarkEnds(Lesson* lesson, const Cells& cells) {
    lesson->Mark(cells.front());
    lesson->Mark(cells.back());
}

// No press and no drag may leave the cells.
Routine Join(Lesson* lesson, const Cells& cells) {
    lesson->hooks.TutorialCoordinate = cells;
    return lesson->Guide(
        cells, [cells](const LineNode*, Coordinate cell) { return Holds(cells, cell); }, &TutorialHooks::OnSuccessLine);
}

// Where a stroke lets go halfway, the hand goes on to show what is left, from where the path now ends: the cells that
// it showed at first are partly gone, and a press there would be turned away.
Routine ShowWhatIsLeft(Lesson* lesson) {
    const TutorialHooks& hooks = lesson->hooks;
    Cells shown = hooks.TutorialReverseCoordinate;
    while (true) {
        co_await NextFrame();
        const Cells& left = hooks.TutorialReverseCoordinate;
        if (lesson->board.dragInfo.nowDraw || left.empty() || left == shown) continue;
        shown = left;
        lesson->PointAlong(left);
    }
}

// From the last of the cells back to the first, as the hand shows. Until something is undone, a press on the first cell
// turns the order round, so that the path comes undone from either end, as it does outside the lesson.
Routine Undo(Lesson* lesson, Cells cells) {
    TutorialHooks& hooks = lesson->hooks;
    hooks.TutorialReverseCoordinate = hooks.TutorialReverseReal = cells;
    hooks.TutorialCoorIdx = static_cast<int>(cells.size());
    const auto admits = [&hooks](const LineNode*, Coordinate cell) {
        Cells& left = hooks.TutorialReverseCoordinate;
        if (left.size() > 1 && left.size() == hooks.TutorialReverseReal.size() && cell == left.front()) {
            std::ranges::reverse(left);
            hooks.TutorialReverseReal = left;
        }
        return !left.empty() && cell == left.back();
    };
    const Cells& left = hooks.TutorialReverseCoordinate;
    const Subscription following = lesson->Start(ShowWhatIsLeft(lesson));
    co_await lesson->Guide(
        cells, admits, &TutorialHooks::OnRevertClearLine, [&left] { return left.empty(); }, std::string(kText) + "7");
    following.Cancel();
    hooks.dragBan = true;
    lesson->board.lineMode.UpTouch();
}

// The cells of the path that the player drew through a point, from where the drawing began.
Cells DrawnThrough(const BoardModel& model, Coordinate point) {
    const PixelNode* pixel = model.Pixel(point);
    return pixel && pixel->drawInfo ? pixel->drawInfo->draws : Cells{};
}

Routine JoinTheTwos(Lesson* lesson, Cells twos) {
    BoardModel& model = lesson->board.model;
    MarkEnds(lesson, twos);
    model.GreyAllBut(twos);
    co_await lesson->Say(kText, 2, 2);
    co_await Join(lesson, twos);
    model.RestoreColors();
    co_await lesson->Say(kText, 3, 3, Dimmed);
}

Routine JoinWronglyAndUndo(Lesson* lesson, Cells fives) {
    Cells wrongPath{fives.back()};
    wrongPath.insert(wrongPath.end(), std::begin(kDetour), std::end(kDetour));
    wrongPath.push_back(fives.front());

    MarkEnds(lesson, fives);
    lesson->board.model.GreyAllBut(wrongPath);
    co_await lesson->Say(kText, 4, 4, Dimmed);
    co_await Join(lesson, wrongPath);
    co_await lesson->Say(kText, 5, 6, Dimmed);

    // The player may have drawn it from either five; it comes undone from where the drawing ended.
    Cells drawn = DrawnThrough(lesson->board.model, fives.front());
    if (drawn.size() != wrongPath.size()) drawn.assign(wrongPath.rbegin(), wrongPath.rend());

    MarkEnds(lesson, fives);
    co_await lesson->Say(kText, 7, 7, Dimmed);
    co_await Undo(lesson, drawn);
    lesson->board.model.RestoreColors();
    co_await lesson->Say("_tuto_linestage_9", Dimmed);
}

Routine JoinRightly(Lesson* lesson, Cells fives) {
    co_await lesson->Say("이제 올바른 방향으로 연결해볼까?", Dimmed);
    lesson->board.model.GreyAllBut(fives);
    co_await Join(lesson, fives);
    lesson->board.model.RestoreColors();
    co_await lesson->Say("잘했어!");
}

Routine PointAtHintButton(Lesson* lesson) {
    Node* button = lesson->panel.bars->topUI_Line->btnItem->node;
    lesson->Box().SetFrontTarget(button);
    lesson->Show("pf_Rect_HighLight", button->WorldRect().Center())->SetSize(button->Size() + kHighlightMargin);
    co_await lesson->Say("힌트 아이템은 여기 있는 힌트 버튼을 눌러서 사용할 수 있어.", Dimmed);
    lesson->Box().RestoreTarget();
    lesson->ClearMarks();
}

}  // namespace

Routine Scripts::JoinAndUndo(Lesson* lesson) {
    const BoardModel& model = lesson->board.model;
    co_await lesson->Say(kText, 0, 1);
    if (FitsTheScript(model)) {
        co_await JoinTheTwos(lesson, model.lineNodes[kPairOfTwos]->lineData);
        co_await JoinWronglyAndUndo(lesson, model.lineNodes[kPairOfFives]->lineData);
        co_await JoinRightly(lesson, model.lineNodes[kPairOfFives]->lineData);
    }
    co_await lesson->Say("이제 남은 숫자들을 연결해서 그림을 완성해보자");
    lesson->board.lineModeSnapShot.SaveReset();
}

Routine Scripts::HintsAndZoom(Lesson* lesson) {
    co_await PointAtHintButton(lesson);
    co_await lesson->Say("숫자를 연결하다가 잘 모르겠을 때에는, 힌트 아이템을 쓰면 쉽게 풀 수 있어!");
    co_await lesson->Say("힌트 아이템은 게임 중에도 충전할 수 있으니까, 부담 없이 사용해봐!");
    co_await lesson->Say("이번에는 화면 확대 축소와 이동에 대해 알려줄게.");
    co_await lesson->Say("그림을 크게 보고 싶으면 양 손가락을 벌리고");
    co_await lesson->Say("그림을 작게 보고 싶으면 양 손가락을 모아봐.");
    co_await lesson->ShowPictures("Pop_Help_Stage_9_0");
    co_await lesson->Say("화면 이동은 숫자 블록이 없는 공간을 드래그하거나 양 손가락을 이용해 드래그하면 돼!");
    co_await lesson->Say(
        "양 손가락을 사용해 드래그하면 숫자 블록이 선택될 일이 없으니 조금 더 정확하게 화면을 이동할 수 있어!");
    co_await lesson->ShowPictures("Pop_Help_Stage_9_1");
    co_await lesson->Say("이제 그림을 완성시켜봐!");
}
