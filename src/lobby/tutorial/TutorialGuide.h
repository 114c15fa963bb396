// The mascot who leads one lobby tutorial: it talks, points at controls and shows pictures. A script keeps one for as
// long as it runs, and whatever the guide has put on the screen goes with it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/TalkBox.h"

class Button;

class TutorialGuide {
public:
    explicit TutorialGuide(Node* layer) : layer(layer) {}
    TutorialGuide(const TutorialGuide&) = delete;
    ~TutorialGuide() { Leave(); }

    bool dims = true;  // whether it darkens the screen while it talks
    // It talks from the foot of the screen, above the tab bar; over a ready popup, over the friends' times, as the
    // middle would cover the stage's picture and the Start button, and the top the popup's title and close button.
    // Where it would cover what the step shows, or the title or close button of the popup in front, or without a
    // popup a chapter's name card or the stage that the player plays next on the map, it talks from another place.

    // Shows the text of a key, and waits for a tap.
    Routine Say(std::string key);
    // The same for "<prefix>_<first>" to "<prefix>_<last>".
    Routine Say(std::string prefix, int first, int last);
    // Shows the text until the player has pressed the button, which does its own work as well.
    Routine AskToPress(Ref<Button> button, std::string key);
    // Steps aside for "help/<templateName>", until that is closed.
    Routine ShowPicture(std::string templateName);

    // Each takes the place of the last of the three. The target stays bright; only AskToPress lets it be pressed.
    void Lift(Node* target);
    void Frame(Node* target, Vec2 margin);
    void PointAt(Node* target);
    void PutBack();

    // What the mascot leaves to be read wherever it talks: the prompts in view, the title and close button of the popup
    // in front, and without a popup the name cards of the chapters in view and the button of the stage that the
    // player plays next.
    static std::vector<const Node*> KeepReadable();

    // Takes the pointer, without a word.
    void Block();
    // Takes everything off the screen.
    void Leave();

private:
    TalkBox& Bubble();
    void Show(const std::string& key);
    std::vector<Rect> KeepClear() const;
    void Mark(const char* templatePath, Node* target, std::optional<Vec2> margin);

    Ref<Node> layer;
    Ref<TalkBox> bubble;
    Ref<Node> lifted;
    Ref<Node> marker;
};
