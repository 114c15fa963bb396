#include "stageflow/CameraShots.h"

#include "board/Board.h"
#include "engine/time/Time.h"

namespace {

constexpr float kZoomSpeed = 3;
constexpr int kOpeningCells = 6;  // from the middle of the view to its side
constexpr float kShrinkSeconds = 0.5f;

// In or out, until the camera's limit stops it.
Routine Zoom(Ref<BoardCamera> camera, float direction, int limitCells) {
    for (float before = 0; before != camera->orthographicSize || Time::Delta() == 0;) {
        co_await NextFrame();
        before = camera->orthographicSize;
        const float step = kZoomSpeed * Time::Delta() * camera->orthographicSizeMax / camera->orthographicSizeMin;
        camera->CameraSizeChange(direction * step, limitCells);
    }
}

void StartZoom(Component& owner, BoardCamera& camera, float direction, int limitCells) {
    camera.autoCameraSize.Cancel();
    camera.autoCameraSize = owner.Start(Zoom(&camera, direction, limitCells));
}

}  // namespace

void CameraShots::Opening(Component& owner, Board& board) {
    StartZoom(owner, *board.camera, -1, std::min(board.model.Width() / 2, kOpeningCells));
}

void CameraShots::Closing(Component& owner, Board& board) {
    StartZoom(owner, *board.camera, 1, BoardCamera::kClosestCells);
    owner.Start(Animate(kShrinkSeconds, [&board](float t) {
        board.gameImage->SetScale(1 - t);
        board.camera->position *= 1 - t;
    }));
}
