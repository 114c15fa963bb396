/*
 * Runs a stage's visible side by passing each step on to the inherited rules, the camera, the
 * pointer and the effect views. Init empties the board and lays it out, StartGame puts a picture
 * in and fits the camera to it, and TearDown lets go of everything. All three go through
 * StopEffects before they touch the picture.
 */
#include "board/Board.h"

#include <algorithm>

#include "board/input/BoardPointer.h"
#include "board/input/BombControl.h"
#include "board/view/BlockLayer.h"
#include "board/view/BoardEffects.h"
#include "board/view/KnitAnimation.h"
#include "engine/scene/Templates.h"
#include "net/NWMgr.h"

REGISTER_COMPONENT(Board);

namespace {

// What the board leaves free of the panel, beyond the bars' reserves.
constexpr Vec2 kSpare{40, 60};

}  // namespace

Board::Board() = default;

void Board::OnLoad() {
    display = effects;
    success.onBattleLine.Add(this, [](int lineIndex) { NWMgr::senderB->BPlaydata(lineIndex); });
}

// The camera follows the gestures whether or not the pointer is taken, as while a lesson talks.
void Board::OnUpdate() {
    pointer->FollowGestures();
}

void Board::Init(float topReserve, float bottomReserve) {
    // With a panel of 720 by 1280 and reserves of 100 and 200, the size is 680 by 920 and y is 180
    // - 100 = 80. Measured upward from the centre, the top edge then meets the top reserve, and
    // the spare 60 lies below.
    const Vec2 size = glm::roundEven(node->Size()) - kSpare - Vec2(0, topReserve + bottomReserve);
    gameImage->SetScale(1);
    gameImage->SetSize(size);
    gameImage->SetPosition({0, (node->Size().y - size.y) / 2 - topReserve});
    camera->position = Vec2(0);
    SetBlank(false);

    SetInputEnabled(false);
    StopEffects();
    ClearPicture();
    tally = {};
}

// The camera needs the new picture's size before it can show the whole of it. Input stays as it
// was, which is off after Init.
void Board::StartGame(const FrameData& frameData) {
    StopEffects();
    SetPicture(frameData);
    camera->PositionCalculation({frameData.width, frameData.height});
    camera->ShowWholePicture();
}

void Board::TearDown() {
    SetInputEnabled(false);
    StopEffects();
    ClearPicture();
    camera->autoCameraSize.Cancel();
    gameSnapShot.CloseSnapShot();
    lineModeSnapShot.CloseSnapShot();
    tutorial = {};
    markers.guideOff = false;
    markers.HideNumber(false);
}

// Marks go too, so a node from PlaceOnCell must not be used after this.
void Board::StopEffects() {
    bombControl->Stop();
    knitting->Stop();
    effects->Clear();
    blockLayer->Clear();
    rootMarks->DestroyChildren();
}

void Board::SetInputEnabled(bool on) {
    pointer->SetEnabled(on);
}

bool Board::IsInputEnabled() const {
    return pointer->Enabled();
}

// Input is not affected.
void Board::SetBlank(bool blank) {
    camera->World()->visible = !blank;
}

// Holds only for the camera's present position and zoom; ask again once it has moved. PlaceOnCell
// uses world positions instead, so its marks need no such update.
Vec2 Board::CellToCanvas(Coordinate cell) const {
    return camera->WorldToCanvas(model.CoordinateToPosition(cell));
}

std::vector<Vec2> Board::NodeToPath(std::span<const Coordinate> cells, bool reverse) const {
    std::vector<Vec2> path;
    for (const Coordinate cell : cells) path.push_back(CellToCanvas(cell));
    if (reverse) std::ranges::reverse(path);
    return path;
}

Node* Board::PlaceOnCell(std::string_view templatePath, Coordinate cell) {
    Node* mark = Templates::Instantiate(templatePath, rootMarks);
    mark->SetWorldPosition(model.CoordinateToPosition(cell));
    return mark;
}

EffectAmtCtrl* Board::PlayEffect(std::string_view templatePath, Vec2 canvasPoint) {
    return effects->Play(templatePath, canvasPoint);
}

void Board::EffectDestroy() {
    effects->EffectDestroy();
}

bool Board::IsBombAreaShown() const {
    return bombControl->IsAiming() || bombControl->IsExploding();
}
