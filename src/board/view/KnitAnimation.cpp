/*
 * Runs knitting as coroutines that add legs to a shared list, which OnUpdate ages and Paint draws.
 * KnitPath follows a completed path, and its legs turn plain cells into knitted ones in the model;
 * KnitArea adds legs that leave the model as it is. The coroutines only set the pace at which legs
 * begin, and each leg then runs on its own age, so legs of several cells overlap.
 */
#include "board/view/KnitAnimation.h"

#include <algorithm>

#include "board/Board.h"
#include "board/view/Wool.h"
#include "engine/graphics/Painter.h"
#include "engine/time/Time.h"
#include "foundation/SoundMgr.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(KnitAnimation);

namespace {

constexpr float kLegSeconds = 0.08f;
constexpr float kFrameSeconds = 0.04f;
constexpr float kFrameSize = 1.5f * BoardModel::pixelSizeWorld;
constexpr size_t kMostAudiblePaths = 3;

std::vector<Sprite> LoadFrames(std::string_view name) {
    std::vector<Sprite> frames;
    while (Sprite frame = Sprite::Find(fmt::format("board/{}_{}", name, frames.size()))) frames.push_back(frame);
    return frames;
}

bool IsKnittedLeftward(const Cells& path, size_t i) {
    if (i == 0) return false;
    // A step to the side decides by itself. After a vertical step the next cell decides: in (2,0),
    // (2,1), (1,1) the middle cell counts as leftward. The first cell of a path never does.
    if (path[i].x != path[i - 1].x) return path[i].x < path[i - 1].x;
    return i + 1 < path.size() && path[i + 1].x < path[i].x;
}

}  // namespace

void KnitAnimation::OnLoad() {
    board = node->GetInParents<Board>();
    knitSprits = LoadFrames("leftward_first");
    knitSprits2 = LoadFrames("leftward_second");
    knitSprits4 = LoadFrames("rightward_first");
    knitSprits3 = LoadFrames("rightward_second");
}

Subscription KnitAnimation::AnimateKnit(Cells draws, Color yarn, CoroutineWaiter::Ptr waiter, int autoLineCount) {
    const Subscription routine = Start(KnitPath(std::move(draws), yarn, std::move(waiter), autoLineCount));
    // Kept as well as returned, so that KnitPath can tell how many paths are running.
    return pathRoutines.emplace_back(routine);
}

void KnitAnimation::AnimateKnit(Cells coors) {
    Start(KnitArea(std::move(coors)));
}

void KnitAnimation::Stop() {
    StopAllRoutines();
    // Cells whose finishing leg was still running keep the look they had.
    legs.clear();
}

// The arguments are taken by value because the coroutine goes on after its caller has returned.
Routine KnitAnimation::KnitPath(Cells draws, Color yarn, CoroutineWaiter::Ptr waiter, int autoLineCount) {
    while (waiter && waiter->IsWaite()) co_await NextFrame();

    for (size_t i = 0; i < draws.size(); ++i) {
        // A blast passes 1 for its pieces, however long: the count never goes below what is left.
        if (autoLineCount > 0) board->host->ShowAutoLineUse(std::max(autoLineCount - static_cast<int>(i), 0));
        const bool leftward = IsKnittedLeftward(draws, i);
        AnimatePart(draws[i], yarn, leftward ? knitSprits : knitSprits4, leftward);
        co_await Seconds(kLegSeconds);
        // The flag is the reverse of the first leg's, so exactly one leg of each stitch finishes
        // the cell: the second when knitting leftward, the first when rightward.
        AnimatePart(draws[i], yarn, leftward ? knitSprits2 : knitSprits3, !leftward);
        co_await Seconds(kLegSeconds);
        // With more than three paths at once the sound is left out.
        if (pathRoutines.size() <= kMostAudiblePaths) SoundMgr::Play("drawingLine");
    }
    co_await Seconds(kLegSeconds);
    if (autoLineCount > 0) board->host->ShowAutoLineUse(0);
}

void KnitAnimation::AnimatePart(Coordinate cell, Color yarn, const Frames& frames, bool left) {
    CellLook& look = board->model.Look(cell);
    // The colour is set as the leg starts, so the cell already matches when it turns to its
    // knitted look.
    if (look.kind == CellLook::Kind::Plain) look.color = yarn;
    // The leg points into this component's frame lists, which must not change after OnLoad.
    legs.push_back({cell, yarn, &frames, !left});
}

Routine KnitAnimation::KnitArea(Cells coors) {
    const BoardModel& model = board->model;
    // Beyond the picture the blast knits the stage's own colour, in a chapter or not.
    const Backdrop ground = Backdrop::OfStage(UserInfo::stageTotalIdx(), model.Height());
    for (const Coordinate cell : coors) {
        const Color yarn = model.Contains(cell) ? model.Look(cell).color : ground.Row(cell.y);
        for (const Frames* frames : {&knitSprits4, &knitSprits3}) {
            legs.push_back({cell, yarn, frames, false});
            co_await Seconds(kLegSeconds);
        }
    }
}

void KnitAnimation::OnUpdate() {
    // Drops paths that have ended, which keeps the count for the sound current.
    std::erase_if(pathRoutines, std::not_fn(&Subscription::Active));
    for (Leg& leg : legs) {
        leg.age += Time::Delta();
        // With 5 frames the cell is finished at 0.2 seconds, and finishesCell is cleared so that
        // this happens once.
        if (!leg.finishesCell || leg.age < leg.frames->size() * kFrameSeconds) continue;
        leg.finishesCell = false;
        // A path of the line world may have been taken apart in the meantime.
        CellLook& look = board->model.Look(leg.cell);
        if (look.kind == CellLook::Kind::Plain) look.kind = CellLook::Kind::Knit;
    }
    // A leg stays one frame longer than its sprites last, so it still covers the cell when the
    // look changes.
    std::erase_if(legs, [](const Leg& leg) { return leg.age >= (leg.frames->size() + 1) * kFrameSeconds; });
}

void KnitAnimation::Paint(Painter& painter) {
    for (const Leg& leg : legs) {
        // The min holds the last sprite during that extra frame.
        const size_t frame = std::min(static_cast<size_t>(leg.age / kFrameSeconds), leg.frames->size() - 1);
        const Rect rect = Rect::Around(board->model.CoordinateToPosition(leg.cell), Vec2(kFrameSize));
        painter.DrawSprite((*leg.frames)[frame], rect, Wool(leg.color));
    }
}
