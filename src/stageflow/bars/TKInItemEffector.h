// Shows an item over the board and flies it, one by one, into its button.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class TKInItemEffector : public Component {
public:
    void SetIcon(int itemId);
    // `onEnd` follows the last arrival. Stop hides the effector and all that it has launched.
    void SetEffect(float delay, int itemId, int itemCount, bool hideCount, Node* target, Action onEnd);
    void Stop();

private:
    Routine FlyIn(float delay, int itemCount, bool hideCount, Ref<Node> target, Action onEnd);
    void Launch(Node* target, Action onArrival);

    Child<Image> imgIcon{this, "imgIcon"};
    Child<Label> txtCount{this, "txtCount"};
    Subscription effectDis;
    std::vector<Ref<Node>> trails;
};
