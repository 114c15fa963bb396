// Runs one scripted tutorial on the play panel, and gives its script the means: the talk box, markers, the guiding
// hand and the board's hooks. The clock stands still until the script has ended.
#pragma once

#include <string>
#include <vector>

#include "board/rules/TutorialHooks.h"
#include "engine/scene/Component.h"
#include "state/account/TutorialModule.h"

class Board;
class Panel_Game;
class TalkBox;

class Lesson : public Component {
public:
    using Script = Routine (*)(Lesson*);
    using TouchFilter = std::function<bool(const LineNode* line, Coordinate cell)>;
    enum class Screen { Bright, Dimmed };

    Lesson(Panel_Game& panel, TutorialType type);

    Panel_Game& panel;
    Board& board;
    TutorialHooks& hooks;

    // When the script has ended, the lesson is reported as finished and play begins.
    void Teach(Script script) { Start(Run(script)); }

    // The talk box, which is built when there is none, and takes every press until Hush. It stands clear of the prompts
    // on the screen.
    TalkBox& Box();
    void Hush();
    // Each text stays until it is tapped. The second form says the keys "<stem><first>" to "<stem><last>".
    Routine Say(std::string key, Screen screen = Screen::Bright);
    Routine Say(std::string stem, int first, int last, Screen screen = Screen::Bright);
    // A template of "help/", until it is closed.
    Routine ShowPictures(std::string templateName);

    void Mark(Coordinate cell);
    // A template of "help/" at a point of the canvas, which goes with the markers.
    Node* Show(std::string_view templateName, Vec2 canvasPoint);
    void ClearMarks();

    void ShowWholePicture();
    // Takes the talk box away and opens the board to the pointer. The next text closes it again.
    void HandOver();
    // The press that closed the last text may be the move that it asked for: once the hooks wait for that move, the
    // board takes the press from where it began, with the way it has come, when the filter admits it there.
    void TakeThePress(const TouchFilter& admits);
    // Lets the player draw, from the presses that the filter admits, while a hand runs along the cells from the last to
    // the first; until the hook is called and `done`, if given, holds. A press on a line that the filter turns away, or
    // a drag off the cells, shows the text of `refusal`.
    Routine Guide(Cells cells, TouchFilter admits, Action TutorialHooks::* hook, std::function<bool()> done = {},
                  std::string refusal = "_tuto_itemstage_1_16");
    // The same for a line of the picture, until it is drawn.
    Routine GuideLine(LineNode* line);
    // Sends the hand of the running guide along other cells, from the last to the first.
    void PointAlong(const Cells& cells);

private:
    Routine Run(Script script);
    void SetPointer(bool on);

    const TutorialType type;
    Ref<TalkBox> talkBox;
    std::vector<Ref<Node>> marks;
    Ref<Node> hand;
};
