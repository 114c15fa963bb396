// The animated figure of one yarn character, with a speech bubble above its head. Its origin is between its feet.
#pragma once

#include <string>

#include "engine/animation/Rig.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class YarnAvatar : public Component {
public:
    enum YarnBubble { NONE, NORMAL, BATTLEPASS };

    Child<Rig> skeleton{this, "skeleton"};

    // The status is a YarnBubble; any other number changes nothing.
    void SetBubble(int bubbleStatus, std::string text);
    void SetBubbleDelay(int bubbleStatus, std::string text, float delay);

    // Makes the bubble clickable.
    void SetClick(Action callback);
    // Slides the bubble sideways from above the head, as little as it can, to lie between two world x, or as near as
    // it fits.
    void KeepBubbleWithin(float left, float right);
    // Where the bubble stands at its full size, though it may still be popping up; in world space.
    Rect BubbleRect() const;
    // Where each of the figure's pictures reaches in the loop that it plays, from where it stands now up to the top of
    // the figure's hop; in world space. None for a figure without a hop.
    std::vector<Rect> FigureReach() const;

    // From now on, hiding the avatar destroys it.
    void Reg_Disble_After_Destroy() { destroyWhenDisable = true; }

protected:
    void OnLoad() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine SetBubbleDelayRoutine(int bubbleStatus, std::string text, float delay);
    void OnClick() { Call(onClick); }

    Child<Image> imgBubble{this, "imgBubble"};
    Child<Button> btnBubble{this, "btnBubble"};
    Child<Label> txtBubble{this, "txtBubble"};
    bool destroyWhenDisable = false;
    Action onClick;
};
