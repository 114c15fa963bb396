#include "stageflow/CameraShots.h"

#include "board/Board.h"
#include "engine/time/Time.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_Loading.h"

namespace {

constexpr float kZoomSpeed = 3;
constexpr int kOpeningCells = 6;  // from the middle of the view to its side
constexpr float kShrinkSeconds = 0.5f;
constexpr float kLongestCover = 3;  // seconds that the opening waits at most for the loading screen to go

// In or out, until the camera's limit stops it.
Routine Zoom(Ref<BoardCamera> camera, float direction, int limitCells) {
    for (float before = 0; before != camera->orthographicSize || Time::Delta() == 0;) {
        co_await NextFrame();
        before = camera->orthographicSize;
        const float step = kZoomSpeed * Time::Delta() * camera->orthographicSizeMax / camera->orthographicSizeMin;
        camera->CameraSizeChange(direction * step, limitCells);
    }
}

// The whole picture is seen before the view closes in on a part of it, so that a player knows there is more.
Routine ZoomOnceUncovered(Ref<BoardCamera> camera, int limitCells) {
    const double end = Time::Now() + kLongestCover;
    co_await Until([end] {
        const bool covered = UIMgr::Instance && UIMgr::Instance->loading.IsActive();
        return !covered || Time::Now() >= end;
    });
    co_await Zoom(camera, -1, limitCells);
}

void StartZoom(Component& owner, BoardCamera& camera, Routine zoom) {
    camera.autoCameraSize.Cancel();
    camera.autoCameraSize = owner.Start(std::move(zoom));
}

}  // namespace

void CameraShots::Opening(Component& owner, Board& board) {
    StartZoom(owner, *board.camera,
              ZoomOnceUncovered(board.camera.Get(), std::min(board.model.Width() / 2, kOpeningCells)));
}

void CameraShots::Closing(Component& owner, Board& board) {
    StartZoom(owner, *board.camera, Zoom(board.camera.Get(), 1, BoardCamera::kClosestCells));
    owner.Start(Animate(kShrinkSeconds, [&board](float t) {
        board.gameImage->SetScale(1 - t);
        board.camera->position *= 1 - t;
    }));
}
