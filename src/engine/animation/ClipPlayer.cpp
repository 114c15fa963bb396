/*
 * Moves one clip at a time through its length and hands each moment to the Pose, which writes it
 * to the nodes. Configure finds the clips and OnBind builds the pose from them, so both come
 * before Begin. Each update runs Advance, which shows the new time, raises the events passed and,
 * at the end, asks BeginFollowing what comes next. Begin counts up plays, which is how Advance
 * notices that a listener has begun another clip.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/animation/Clip.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Attributes.h"
#include "engine/time/Time.h"

// Defined here because unique_ptr needs the complete Pose to destroy it.
ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Configure(Attributes& attributes) {
    clips = ClipSet::Of(attributes);
    attributes.Read("blend", blendTime);
    if (const auto start = attributes.Text("start")) {
        entry = clips->FindClip(*start);
        if (!entry) attributes.Fail("start", "names no clip");
    }
}

void ClipPlayer::OnBind() {
    pose = std::make_unique<Pose>(*node, *clips);
}

bool ClipPlayer::Has(std::string_view clipName) const {
    return clips->FindClip(clipName) != nullptr;
}

std::string_view ClipPlayer::Current() const {
    return clip ? std::string_view(clip->name) : std::string_view();
}

float ClipPlayer::HighestRise(std::string_view clipName, std::string_view nodePath) const {
    constexpr float kSamplesPerSecond = 240;  // an eased key may overshoot between keys
    const Clip* found = clips->FindClip(clipName);
    float highest = 0;
    for (const Clip::Track& track : found ? found->tracks : std::vector<Clip::Track>{}) {
        const Channel& channel = clips->channels.at(track.channel);
        if (channel.nodePath != nodePath || channel.property != Channel::Property::Y) continue;
        for (float at = 0; at <= track.keys.EndTime() + 1 / kSamplesPerSecond; at += 1 / kSamplesPerSecond) {
            highest = std::max(highest, track.keys.At(at).x);
        }
    }
    return highest;
}

float ClipPlayer::NormalizedTime() const {
    return Finished() ? 1 : InverseLerp(0, clip->length, time);
}

const Clip* ClipPlayer::Require(std::string_view clipName) const {
    const Clip* found = clips->FindClip(clipName);
    if (!found) Log::Error("{} has no clip \"{}\"", node->Path(), clipName);
    return found;
}

void ClipPlayer::Begin(const Clip* next, bool loop, float startTime) {
    // There is no blend without a clip on both sides, nor before the first update since the node
    // was disabled.
    blendLeft = clip && next && seen ? blendTime : 0;
    // Hold has to precede Show, which mixes the new clip with what is held.
    pose->Hold();
    clip = next;
    looping = loop;
    time = startTime;
    nextEvent = 0;
    finished = false;
    ++plays;
    Show();
}

void ClipPlayer::Show() {
    // With a blendTime of 0.2 and 0.05 left the weight is 0.75. The test also avoids dividing by a
    // blendTime of zero.
    pose->Show(clip, time, blendLeft > 0 ? 1 - blendLeft / blendTime : 1, IsLooping() && blendLeft <= 0);
}

void ClipPlayer::OnUpdate() {
    seen = true;
    if (!paused && !Finished()) Advance((IsLooping() ? Time::AmbientDelta() : Time::Delta()) * timeScale);
}

void ClipPlayer::Advance(float seconds) {
    while (!Finished()) {
        const Clip& playing = *clip;
        const int play = plays;
        const auto interrupted = [&] { return !Alive() || plays != play; };

        // At time 0.9 of a looping clip of length 1, a step of 0.3 reaches the end with 0.2 over,
        // which the next pass spends in the new round.
        const float beyondEnd = time + seconds - playing.length;
        const bool ends = beyondEnd >= 0;
        time = ends ? playing.length : time + seconds;
        blendLeft = ends ? 0 : blendLeft - seconds;
        Show();

        while (nextEvent < playing.events.size() && playing.events[nextEvent].time <= time) {
            onEvent.Raise(playing.events[nextEvent++].name);
            if (interrupted()) return;
        }
        if (!ends || finished) return;

        finished = !looping;
        onComplete.Raise(playing.name);
        if (interrupted()) return;

        BeginFollowing(playing);
        // A clip that BeginFollowing has begun keeps its own start time; a loop that simply goes
        // on is rewound.
        if (!interrupted() && looping) {
            time = 0;
            nextEvent = 0;
        }
        if (playing.length == 0) return;  // it uses no time up, and would go round for ever
        seconds = beyondEnd;
    }
}
