// The vehicle under the room. Its back half moves out as the floor grows, and middle parts fill the gap.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"

class RoomShell;

class TrailerBody : public Component {
public:
    // Also paints the room's rim.
    void SetCampingCarColor(int carIndex, int colorIndex, RoomShell& shell);
    // By how many tiles the floor has grown.
    void UpdateTrailerPosition(Vec2i extension);
    void ReleaseSprites();

private:
    Child<Node> backHalf{this, "backHalf"};
    Child<Image> front{this, "front"};
    Child<Image> center{this, "center"};
    Child<Image> centerExtends{this, "centerExtends"};
    Child<Image> back{this, "back"};
    Child<Image> hook{this, "hook"};
};
