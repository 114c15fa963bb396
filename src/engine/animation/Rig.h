// A figure made of pictures on nodes, with skins and a queue of animations: the yarns, the boxes and their like. It is
// drawn only while it is enabled, and keeps its place in the animation while it is not.
#pragma once

#include <deque>
#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Color.h"

class Rig : public ClipPlayer {
public:
    // Plays it now and forgets the queue. Events before the start time are raised with the next step.
    void SetAnimation(std::string_view name, bool loop = false, float startTime = 0);

    // Plays it after those that are queued; a looping one gives way at the end of its round.
    void AddAnimation(std::string_view name, bool loop = false);

    void PlayThenLoop(std::string_view once, std::string_view looped);

    // Stops, forgets the queue and returns to the set-up pose of the skin.
    void SetEmptyAnimation();

    void SetSkin(std::string_view name);
    std::string_view Skin() const { return skin; }

    // Multiplies the colours of all its pictures.
    void SetTint(Color tint);

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnEnable() override { node->visible = true; }
    void OnDisable() override;

private:
    struct Queued {
        const Clip* clip;
        bool loop;
    };

    void BeginFollowing(const Clip& ended) override;

    std::deque<Queued> queue;
    std::string skin;  // attribute "skin"
};
