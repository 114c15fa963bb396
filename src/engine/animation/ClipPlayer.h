// What Animator and Rig share: it plays one of its element's clips at a time on the nodes below it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

class Pose;
struct Clip;
struct ClipSet;

class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    // Listeners may play something else or destroy the node. Neither is raised from inside the call that starts a clip.
    Event<std::string_view> onEvent;     // an <event> of the clip, even when its moment was jumped over
    Event<std::string_view> onComplete;  // the clip's name, at its end or at the end of each round

    bool paused = false;
    float timeScale = 1;

    bool Has(std::string_view clipName) const;
    std::string_view Current() const;  // empty when there is none; a finished clip stays current
    bool IsLooping() const { return clip && looping; }
    float NormalizedTime() const;  // 0..1 through the clip; 1 when it has finished or there is none
    // The most that the clip lifts the node of that path above its rest, in its parent's units; 0 where it does not.
    float HighestRise(std::string_view clipName, std::string_view nodePath) const;

    // Moves the clip on at once, raising what lies on the way.
    void Advance(float seconds);

protected:
    void Configure(Attributes& attributes) override;
    void OnBind() override;
    void OnDisable() override { seen = false; }

    // Logs an error for a name that the template lacks.
    const Clip* Require(std::string_view clipName) const;

    // With none, the nodes return to their rest.
    void Begin(const Clip* next, bool loop, float startTime = 0);
    bool Finished() const { return !clip || finished; }

    std::shared_ptr<const ClipSet> clips;
    std::unique_ptr<Pose> pose;
    const Clip* entry = nullptr;  // attribute "start"
    float blendTime = 0;          // attribute "blend": the seconds over which one clip gives way to the next

private:
    // Called at the end of a clip or of a round, to begin what follows, if anything does.
    virtual void BeginFollowing(const Clip& ended) = 0;

    void OnUpdate() override;
    void Show();

    const Clip* clip = nullptr;
    float time = 0;
    float blendLeft = 0;
    size_t nextEvent = 0;
    int plays = 0;      // tells when a listener has begun another clip
    bool seen = false;  // since it was last shown; a pose from before that is not worth blending from
    bool looping = false;
    bool finished = false;
};
