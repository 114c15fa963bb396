// Steps that play the board, and look at what it draws without nodes.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "state/UserInfo.h"
#include "tools/drive/Step.h"
#include "tools/drive/board/BoardPlayer.h"
#include "tools/drive/board/CellNames.h"

namespace drive {
namespace {

// The words hold and covered may stand anywhere among the names, so the names are gathered first
// and looked up later.
void Draw(Session& session, Arguments& arguments) {
    BoardPlayer player(session);
    std::vector<std::string> names;
    bool hold = false;
    bool covered = false;
    while (!arguments.Empty()) {
        const std::string word = arguments.Word();
        hold |= word == "hold";
        covered |= word == "covered";
        if (word != "hold" && word != "covered") names.push_back(word);
    }
    // Names are looked up after this wait, because "wrong" and the block names depend on which
    // lines remain by then.
    player.WaitForTurn(covered);
    Cells cells;
    // Joins the cells of the names in the order given: "3:0 3:1" makes a path of two cells.
    for (const std::string& name : names)
        std::ranges::copy(CellsNamed(player.board.model, name), std::back_inserter(cells));
    if (cells.empty()) throw Failure("a path needs cells");
    player.Draw(cells, hold);
}

void DrawLine(Session& session, Arguments& arguments) {
    BoardPlayer player(session);
    player.WaitForTurn();
    player.SolveLine(LineNamed(player.board.model, arguments.Word()));
}

// Adds up the cells drawn on the lines that remain and on loose paths; a path that is connected
// adds nothing.
int64_t PathCells(const BoardModel& model) {
    int64_t cells = 0;
    for (const LineNode* line : model.remainNodes) cells += std::ssize(line->draws);
    for (const auto& path : model.drawInfos) cells += path->isConnected ? 0 : std::ssize(path->draws);
    return cells;
}

// Goes cell by cell, so a line can count in part: with 3 of its 5 cells connected it adds 3.
int64_t KnitCells(const BoardModel& model) {
    int64_t cells = 0;
    for (const LineNode* line : model.lineNodes) {
        cells += std::ranges::count_if(line->lineData, [&](Coordinate cell) {
            const PixelNode* pixel = model.Pixel(cell);
            return pixel->IsSuccess() || pixel->IsConnected();
        });
    }
    return cells;
}

// Reads the board afresh at each call, which lets ExpectFact ask again and again while it waits.
int64_t Measure(const BoardPlayer& player, const std::string& fact) {
    const Board& board = player.board;
    const auto& lines = board.model.lineNodes;
    if (fact == "done") return std::ranges::count_if(lines, [&](const LineNode* line) { return player.IsDone(*line); });
    if (fact == "path") return PathCells(board.model);
    if (fact == "knit") return KnitCells(board.model);
    if (fact == "coins") return board.tally.obtainHartCoin;
    if (fact == "rocks") return std::ssize(board.model.rockBlocks);
    if (fact == "quests")
        return std::ranges::count(board.model.remainNodes, SpecialBlock::Type::QuestBlock, &LineNode::BlockType);
    if (fact == "hints") return std::ranges::count_if(lines, &LineNode::hintShown);
    // While the timer runs, each remaining line counts as revealed; otherwise none does.
    if (fact == "revealed") return board.items.mapHackTimer.Active() ? std::ssize(board.model.remainNodes) : 0;
    if (fact == "cell") return RoundToInt(player.CellSize());
    // Given in cells rather than world units, rounded to a whole number.
    if (fact == "x") return RoundToInt(board.camera->position.x / BoardModel::pixelSizeWorld);
    throw Failure("the board has no fact called " + fact);
}

void ExpectFact(Session& session, Arguments& arguments) {
    const BoardPlayer player(session);
    const std::string fact = arguments.Word();
    const int64_t least = arguments.Integer();
    // A single number asks for exactly that value: "rocks 2" means 2 to 2, while "rocks 2 5"
    // accepts 2 to 5.
    const int64_t most = arguments.Empty() ? least : arguments.Integer();
    // A value in the range passes the clamp unchanged: for 2 to 5, 4 stays 4 and holds, while 7
    // becomes 5 and does not. std::clamp requires that least does not exceed most.
    const auto holds = [&] { return std::clamp(Measure(player, fact), least, most) == Measure(player, fact); };
    try {
        session.WaitUntil(fmt::format("{} to be {} to {}", fact, least, most), holds);
    } catch (const Failure& failure) {
        // What it came to once the wait was over, not what it was when the step began.
        throw Failure(fmt::format("{}; it was {}", failure.what(), Measure(player, fact)));
    }
}

// Damages the stored progress of the current stage: "cut" keeps the first half of the file, and
// another word fills it with random bytes.
void SpoilResumeFile(Session&, Arguments& arguments) {
    const auto file = SnapShot::PathOf(UserInfo::isLineMap() ? "LM" : std::to_string(UserInfo::stageTotalIdx()));
    std::optional<Bytes> bytes = Files::Read(file);
    if (!bytes) throw Failure("the stage has no resume file");

    if (arguments.Word() == "cut") {
        bytes->resize(bytes->size() / 2);
    } else {
        // The first field stays, so that the file still passes for this stage's.
        const int first = UserInfo::isLineMap() ? sizeof(int32_t) : sizeof(int16_t);
        // The length stays as it was. The file must be at least as long as the field that is
        // skipped.
        std::generate(bytes->begin() + first, bytes->end(), [] { return static_cast<uint8_t>(Random::Bits()); });
    }
    Files::Write(file, *bytes);
}

const Step solve("solve", [](Session& session, Arguments& arguments) {
    BoardPlayer(session).Solve(arguments.Empty() ? INT64_MAX : arguments.Integer());
});
const Step draw("draw", Draw);
const Step drawLine("draw-line", DrawLine);
// Ends a draw that was told to hold. Each step makes its own BoardPlayer, which has no state
// beyond its references, so the press outlasts the player that began it.
const Step lift("lift", [](Session& session, Arguments&) { BoardPlayer(session).Lift(); });
const Step boardFact("board", ExpectFact);
const Step spoilResume("spoil-resume", SpoilResumeFile);

}  // namespace
}  // namespace drive
