// The seven stages that teach something the first time they are played.
#pragma once

class Node;
class Panel_Game;

class StageTutorials {
public:
    // The stage has a lesson that the player has not finished.
    static bool CheckTutorialMode(int stage);
    // On a board that is ready. The lesson ends with `host`, a node that fills the panel.
    static void Begin(int stage, Panel_Game& panel, Node& host);
};
