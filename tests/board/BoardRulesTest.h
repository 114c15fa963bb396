// A fixture with the board's rules and no scene. Flights stay in the air until Arrive.
#pragma once

#include <gmock/gmock.h>

#include "data/DataMgr.h"
#include "tests/board/TestHost.h"
#include "tests/support/PlatformTest.h"

// Records what the rules ask to be shown and draws nothing. Positions are all zero, so no test can
// rely on where something flies. The AnimateKnit that takes a waiter never ends it, so whatever
// waits for the knitting to finish stays waiting.
struct TestDisplay : BoardDisplay {
    Subscription AnimateKnit(Cells draws, Color, CoroutineWaiter::Ptr, int) override {
        knitted = std::move(draws);
        return {};
    }
    void AnimateKnit(Cells) override {}
    void Refuse() override { ++refusals; }
    void PlayAt(std::string_view, Coordinate) override {}
    void PlayOverBoard(std::string_view) override {}
    void ShowCombo(int) override {}
    Vec2 CellToCanvas(Coordinate) const override { return {}; }
    Vec2 ComboTextPosition() const override { return {}; }
    CoroutineWaiter::Ptr FlyTrail(Vec2, Coordinate, Action onArrival) override {
        // Both the list and the caller hold the waiter, so FlyQuestion may drop the result and its
        // flight still lands with Arrive.
        return flights.emplace_back(CoroutineWaiter::GetWaiter(std::move(onArrival)));
    }
    void FlyQuestion(Vec2 from, Coordinate to, Action onArrival) override { FlyTrail(from, to, std::move(onArrival)); }
    void FlyAttack(Vec2, Vec2) override { ++attacks; }

    void Arrive() {
        // The list is emptied before the first landing, so a flight that a landing starts joins a
        // new list and waits for the next Arrive, and the loop never walks a vector that is
        // growing.
        for (const auto& flight : std::exchange(flights, {})) flight->EndWait();
    }

    Cells knitted;
    int refusals = 0;
    int attacks = 0;
    std::vector<CoroutineWaiter::Ptr> flights;
};

class BoardRulesTest : public PlatformTest {
protected:
    static constexpr int kSpeedStage = 5;
    static constexpr int kSpecialStage = 7003;
    static constexpr int kItemStage = 10005;
    static constexpr int kLineStage = 20005;

    BoardRulesTest() {
        UserInfo::ResetForNewRun();
        DataMgr::Instance();
        board.host = &host;
        board.display = &display;
    }

    void Begin(const FrameData& picture, int stage = kSpeedStage) {
        SelectStage(stage);
        Lay(picture);
    }
    void BeginBattle(const FrameData& picture, OneMessage::GameMode mode) {
        // The same picture fills both places. The mode is set after this call and before Lay, so
        // that the board is laid out in that mode.
        GamePlayInfo::SetFrameDatas({picture, picture}, true);
        GamePlayInfo::GameMode = mode;
        Lay(picture);
    }

    // Presses on the first cell and passes over each one without letting go, so a test can look at
    // an unfinished path. The cells must not be empty.
    void Hold(const Cells& cells) {
        board.CurrentDrawing().DownTouch(model.CoordinateToPosition(cells.front()), 0);
        for (const Coordinate cell : cells) MoveTo(cell);
    }
    void MoveTo(Coordinate cell) { board.CurrentDrawing().Drag(model.CoordinateToPosition(cell)); }
    void Draw(const Cells& cells) {
        Hold(cells);
        board.CurrentDrawing().UpTouch();
    }
    void Draw(std::string_view path) { Draw(Path(path)); }
    void Solve(const LineNode& line) { Draw(Cells(line.lineData)); }

    LineNode& Line(int index) { return *model.lineNodes.at(index); }
    int CountLines(SpecialBlock::Type type) const {
        return static_cast<int>(std::ranges::count(model.lineNodes, type, &LineNode::BlockType));
    }

    // The board holds plain pointers to the host and the display, so both are declared before it
    // and outlive it.
    TestHost host;
    TestDisplay display;
    BoardRules board;
    BoardModel& model = board.model;

private:
    void Lay(const FrameData& picture) {
        board.SetPicture(picture);
        board.completion.DrawPoints();
        host.remaining = picture.AllLineCount();
    }
};
