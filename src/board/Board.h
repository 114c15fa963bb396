// The board on the screen; its template is "board/Board", which fills the play panel. The game itself is that of
// BoardRules (model, blocks, bombs, items, tutorial, the snapshots and so on); this adds the camera, the pointer and
// the views. A stage goes: set `host`; Init; StartGame; blocks or resumed lines; DrawPoints; SetInputEnabled; TearDown.
#pragma once

#include <string_view>
#include <vector>

#include "board/rules/BoardRules.h"
#include "board/view/BoardCamera.h"
#include "engine/scene/Child.h"

class BlockLayer;
class BoardEffects;
class BoardPointer;
class BombControl;
class EffectAmtCtrl;
class KnitAnimation;

class Board : public Component, public BoardRules {
public:
    Board();

    // Lays the board out between what the bars reserve, and resets the tallies and the pointer.
    void Init(float topReserve, float bottomReserve);
    void StartGame(const FrameData& frameData);
    void DrawPoints() { completion.DrawPoints(); }
    void SetInputEnabled(bool on);
    bool IsInputEnabled() const;
    // Shows the frame without its picture, as before a round. Init shows the picture again.
    void SetBlank(bool blank);
    // Forgets the picture, the lesson's hooks and the attacks, ends every effect and closes the resume files.
    void TearDown();

    Vec2 CellToCanvas(Coordinate cell) const;
    std::vector<Vec2> NodeToPath(std::span<const Coordinate> cells, bool reverse) const;  // on the canvas

    // An instance of a template on a cell, which zooms with the board. A cell is 64 of its units wide.
    Node* PlaceOnCell(std::string_view templatePath, Coordinate cell);
    // Plays an effect template at a point of the canvas, above the bars. It lasts until TearDown at most.
    EffectAmtCtrl* PlayEffect(std::string_view templatePath, Vec2 canvasPoint);
    // Cuts short the effects that are flying; what waits for them goes on.
    void EffectDestroy();

    bool IsBombAreaShown() const;

    Child<Node> gameImage{this, "gameImage"};  // the framed board, which may be scaled
    Child<BoardCamera> camera{this, "gameCamera"};
    Child<BombControl> bombControl{this, "bombControl"};
    Child<KnitAnimation> knitting{this, "knitting"};

private:
    void OnLoad() override;
    void OnUpdate() override;
    void StopEffects();

    Child<BoardPointer> pointer{this, "eventTrigger"};
    Child<BoardEffects> effects{this, "effects"};
    Child<BlockLayer> blockLayer{this, "rootPixel"};
    Child<Node> rootMarks{this, "rootMarks"};
};
