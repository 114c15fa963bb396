// The channels of a set of clips, bound to the nodes of one instance. A channel that the shown clip leaves alone is at
// rest: as the skin has it, or else as the template does.
#pragma once

#include <vector>

#include "engine/animation/Clip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

class Graphic;

class Pose {
public:
    // Throws when a track names a node, a graphic or a sprite that is not there.
    Pose(Node& root, const ClipSet& clips);

    // Below a weight of 1 the clip is mixed with what was shown at the last Hold. A loop moves, turns and scales its
    // nodes by whole pixels of the window (see Visible.h).
    void Show(const Clip* clip, float time, float weight, bool loop = false);
    void Hold();

    void Wear(const Clip& skin);
    void SetTint(Color newTint);

private:
    using Value = Keyframes::Value;

    struct Slot {
        Channel channel;
        Ref<Node> node;
        Ref<Graphic> graphic;
        Vec2 base{0};  // what a relative channel is relative to
        Sprite ownSprite;
        Value setUp{0};
        Value rest{0};
        Value held{0};
        Value shown{0};
        const Keyframes* keys = nullptr;  // of the shown clip
    };

    static Slot Bind(Channel channel, Node& target);
    static bool Shows(const Slot& slot, const Value& value);
    void Write(const Slot& slot) const;

    Node& root;
    std::vector<Slot> slots;  // one for each channel, then those that only the tint needs
    std::vector<Sprite> sprites;
    Color tint;
};
