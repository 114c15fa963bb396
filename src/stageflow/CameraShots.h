// The two automatic moves over the board: in at the start of a stage, and away from the completed picture.
#pragma once

class Board;
class Component;

class CameraShots {
public:
    // Both run on `owner`, and keep their zoom in the camera's `autoCameraSize`.
    static void Opening(Component& owner, Board& board);
    static void Closing(Component& owner, Board& board);
};
