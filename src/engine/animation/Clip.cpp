/*
 * Parses an element's clips and skins into a ClipSet that is shared by all who ask for the same
 * element. ReadClip gathers a clip's tracks, settings and events, and ReadTrack turns each
 * property attribute into keyframes for each node named. Tracks refer to channels, and sprite keys
 * to sprites, by index into lists of the set, so those lists may only grow while it is being read.
 */
#include "engine/animation/Clip.h"

#include <map>

#include "engine/core/Strings.h"
#include "engine/scene/Templates.h"

namespace {

using Property = Channel::Property;
using Value = Keyframes::Value;

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"x", Property::X},         {"y", Property::Y},       {"rotation", Property::Rotation},
    {"scale", Property::Scale}, {"size", Property::Size}, {"alpha", Property::Alpha},
    {"color", Property::Color}, {"show", Property::Show}, {"sprite", Property::Sprite},
};

// Equal items share one index, and an index once given stays right because items are only added at
// the end.
template <class T>
size_t IndexOrAppend(std::vector<T>& list, const T& item) {
    const size_t index = std::ranges::find(list, item) - list.begin();
    if (index == list.size()) list.push_back(item);
    return index;
}

// Each property becomes numbers, so that one kind of key serves them all: show is 1 or 0, and a
// sprite is its index in the set's list. Needs at least one word.
std::optional<Value> ReadValue(ClipSet& set, Property property, std::span<const std::string_view> words) {
    const std::string_view word = words.front();
    switch (property) {
        case Property::Color: {
            const std::optional<Color> color = Templates::FindColor(word);
            if (!color) return std::nullopt;
            return Value(color->r, color->g, color->b, color->a);
        }
        case Property::Show:
            if (word != "true" && word != "false") return std::nullopt;
            return Value(word == "true" ? 1.f : 0.f);
        case Property::Sprite: return Value(static_cast<float>(IndexOrAppend(set.sprites, std::string(word))));
        default: return Keyframes::ReadNumbers(words);
    }
}

void ReadTrack(ClipSet& set, Clip& clip, const Attributes& element) {
    std::vector<std::string> nodePaths;
    if (!element.Read("node", nodePaths)) nodePaths = {"."};
    const std::optional<Ease> ease = EaseNamed(element.Text("ease").value_or("inOut"));
    // The ease is dereferenced below without another check, which relies on Fail not returning.
    if (!ease) element.Fail("ease", "is not an easing");

    for (const auto& [name, property] : kProperties) {
        const auto text = element.Text(name);
        if (!text) continue;
        for (const std::string& nodePath : nodePaths) {
            const Channel channel{nodePath, property};
            // A stepped channel ignores the written ease, as its values, such as sprite indices,
            // have no meaning in between.
            const auto keys = Keyframes::Parse(*text, channel.Stepped() ? Ease::Step : *ease,
                                               [&](auto words) { return ReadValue(set, property, words); });
            if (!keys) element.Fail(name, "is not a list of keys in order of time");
            clip.length = std::max(clip.length, keys->EndTime());
            clip.tracks.push_back({IndexOrAppend(set.channels, channel), *keys});
        }
    }
}

Clip ReadClip(ClipSet& set, const Attributes& element) {
    Clip clip;
    if (!element.Read("name", clip.name)) element.Fail("name", "is missing");
    for (const Attributes& track : element.Elements("track")) ReadTrack(set, clip, track);
    // Read after the tracks, so a written length replaces the one taken from their last keys, even
    // with a shorter one.
    element.Read("length", clip.length);
    element.Read("loop", clip.loop);
    element.Read("next", clip.next);
    element.Read("when", clip.condition);

    for (const Attributes& event : element.Elements("event")) {
        // An event without "at" falls at the clip's end as known so far. In a clip of length 1, an
        // event at 1.5 stretches it to 1.5, and a later one without "at" lands there too.
        Clip::Cue cue{clip.length, ""};
        event.Read("at", cue.time);
        if (!event.Read("name", cue.name)) event.Fail("name", "is missing");
        clip.length = std::max(clip.length, cue.time);
        clip.events.push_back(std::move(cue));
    }
    // Stable, so events at the same time keep their written order.
    std::ranges::stable_sort(clip.events, {}, &Clip::Cue::time);
    return clip;
}

// The pointer leads into the vector, so it holds only while the set lives and its clips are not
// added to.
const Clip* FindNamed(const std::vector<Clip>& clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<const ClipSet> ClipSet::Of(const Attributes& element) {
    static std::map<const void*, std::shared_ptr<const ClipSet>> parsed;
    // A map's entries stay in place as others are added, so this reference can still be filled at
    // the end.
    std::shared_ptr<const ClipSet>& known = parsed[element.Identity()];
    if (known) return known;

    auto set = std::make_shared<ClipSet>();
    for (const Attributes& clip : element.Elements("clip")) set->clips.push_back(ReadClip(*set, clip));
    for (const Attributes& skin : element.Elements("skin")) set->skins.push_back(ReadClip(*set, skin));
    // Checked once all clips are read, so a clip may lead on to one written after it.
    for (const Clip& clip : set->clips) {
        if (!clip.next.empty() && !set->FindClip(clip.next)) element.Fail("next", "names no clip: " + clip.next);
    }
    return known = std::move(set);
}

const Clip* ClipSet::FindClip(std::string_view name) const {
    return FindNamed(clips, name);
}

const Clip* ClipSet::FindSkin(std::string_view name) const {
    return FindNamed(skins, name);
}
