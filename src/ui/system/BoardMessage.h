// The banner for notices. It shows its queue one message at a time, a short one standing and a long one scrolling
// through, then fades out and destroys itself.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

class BoardMessage : public Component {
public:
    // "key,offMs/onMs[/more]" is the text "_notice_<key>" with the two times in local form. None when it is malformed.
    static std::optional<std::string> Decode(std::string_view messageData);

    void SetBoardMessage(std::string message);

    // A closing banner takes no more messages.
    bool IsClosing() const { return closing; }

private:
    void Configure(Attributes& attributes) override;
    Routine ShowQueue();
    Routine ShowMessage(std::string message);
    void CloseBoardMessage();

    Child<Label> messageLabel{this, "messageLabel"};
    Child<TweenAlpha> tweenAlpha{this, "."};
    float scrollSpeed = 10;
    std::deque<std::string> messageQueue;  // the first is on screen
    bool closing = false;
};
