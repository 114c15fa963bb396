// The scenery behind one chapter's path, with the places of its two special stages. The chapters of the same number
// share one, which holds a child for each of their worlds.
#pragma once

#include "lobby/map/QFSceneButton.h"

class ChapterArt : public Component {
public:
    Children<QFSceneButton> specials{this, "special"};

    void ShowSelectedWorld();

private:
    OptionalChild<Node> speed{this, "speed"};
    OptionalChild<Node> item{this, "item"};
    OptionalChild<Node> line{this, "line"};
};
