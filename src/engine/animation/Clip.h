// Keyframed clips and skins, as read from the <clip> and <skin> elements of a template. See docs/animation.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"

class Attributes;

// One property of one node that some clip or skin changes.
struct Channel {
    // Moves, turns and scales are relative to the node's place in the template; the others replace what it has there.
    enum class Property { X, Y, Rotation, Scale, Size, Alpha, Color, Show, Sprite };

    std::string nodePath;
    Property property;

    bool Stepped() const { return property == Property::Show || property == Property::Sprite; }
    bool operator==(const Channel&) const = default;
};

struct Clip {
    struct Track {
        size_t channel;
        Keyframes keys;
    };
    struct Cue {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;       // the clip that an Animator goes on to
    std::string condition;  // the trigger, or the "flag=value", that makes an Animator play it
    std::vector<Track> tracks;
    std::vector<Cue> events;  // in order of time
};

struct ClipSet {
    std::vector<Channel> channels;
    std::vector<std::string> sprites;  // the keys of a sprite track are indices of this
    std::vector<Clip> clips;
    std::vector<Clip> skins;

    // Parsed once for all instances of a template element.
    static std::shared_ptr<const ClipSet> Of(const Attributes& element);

    const Clip* FindClip(std::string_view name) const;
    const Clip* FindSkin(std::string_view name) const;
};
