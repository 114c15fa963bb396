/*
 * Binds each channel to a node and writes to it the value that clip, skin and blend yield. For
 * each slot, setUp is the template's value, rest is what applies when no clip drives it, held is
 * where a blend starts and shown is what was last written. Show and Wear compare against shown and
 * write only what differs, and all writing goes through Write, which adds the base and the tint.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/Visible.h"
#include "engine/widgets/Image.h"

namespace {

using Property = Channel::Property;

// Below any index into the sprites, so that Write can tell it from a key.
constexpr float kOwnSprite = -1;

}  // namespace

Pose::Pose(Node& root, const ClipSet& clips) : root(root) {
    for (const std::string& path : clips.sprites) sprites.push_back(Sprite::Get(path));
    for (const Channel& channel : clips.channels) {
        Node* target = channel.nodePath == "." ? &root : root.Find(channel.nodePath);
        if (!target)
            throw std::invalid_argument(fmt::format("{} has no \"{}\" to animate", root.name, channel.nodePath));
        // Slots keep the order of the channels, because a track's channel is used as an index into
        // them.
        slots.push_back(Bind(channel, *target));
    }
}

Pose::Slot Pose::Bind(Channel channel, Node& target) {
    Slot slot{.channel = std::move(channel), .node = &target, .graphic = target.Get<Graphic>()};
    switch (slot.channel.property) {
        case Property::X:
        // The setUp stays 0, since keys of place and rotation are offsets that Write adds to the
        // base.
        case Property::Y: slot.base = target.Position(); break;
        case Property::Rotation: slot.base.x = target.Rotation(); break;
        case Property::Scale:
            slot.base = target.Scale();
            // Scales multiply the base, so the neutral value is 1 and not 0.
            slot.setUp = Value(1, 1, 0, 0);
            break;
        case Property::Size: slot.setUp = Value(target.SizeDelta(), 0, 0); break;
        case Property::Alpha: slot.setUp.x = target.alpha; break;
        case Property::Show: slot.setUp = Value(target.ActiveSelf() ? 1.f : 0.f); break;
        case Property::Color: {
            if (!slot.graphic) throw std::invalid_argument(target.name + " has no graphic to colour");
            const Color color = slot.graphic->color;
            slot.setUp = Value(color.r, color.g, color.b, color.a);
            break;
        }
        case Property::Sprite:
            if (!target.Get<Image>()) throw std::invalid_argument(target.name + " has no image to take a sprite");
            slot.ownSprite = target.Get<Image>()->GetSprite();
            slot.setUp = Value(kOwnSprite);
            break;
    }
    slot.rest = slot.held = slot.shown = slot.setUp;
    return slot;
}

void Pose::Show(const Clip* clip, float time, float weight, bool loop) {
    // Keys of the previous clip are dropped first, so channels that the new one lacks fall back to
    // rest.
    for (Slot& slot : slots) slot.keys = nullptr;
    if (clip) {
        for (const Clip::Track& track : clip->tracks) slots[track.channel].keys = &track.keys;
    }
    for (Slot& slot : slots) {
        Value value = slot.keys ? slot.keys->At(time) : slot.rest;
        // Stepped values are not mixed: halfway between sprites 2 and 4 lies sprite 3, which
        // belongs to neither.
        if (weight < 1 && !slot.channel.Stepped()) value = glm::mix(slot.held, value, weight);
        // A skipped step leaves shown as it was, so small steps of a loop add up until they move a
        // pixel. A return to rest is not skipped this way, so it ends exactly there.
        if (value == slot.shown || (loop && slot.keys && !Shows(slot, value))) continue;
        slot.shown = value;
        Write(slot);
    }
}

// Whether the step from what the slot shows to the value moves its node by a pixel.
bool Pose::Shows(const Slot& slot, const Value& value) {
    const Node* target = slot.node;
    if (!target) return true;
    switch (slot.channel.property) {
        case Property::X: return Visible::Shift(*target, {value.x - slot.shown.x, 0});
        case Property::Y: return Visible::Shift(*target, {0, value.x - slot.shown.x});
        case Property::Rotation: return Visible::Turn(*target, value.x - slot.shown.x);
        case Property::Scale: return Visible::Scaling(*target, slot.base * Vec2(slot.shown), slot.base * Vec2(value));
        default: return true;
    }
}

void Pose::Hold() {
    for (Slot& slot : slots) slot.held = slot.shown;
}

void Pose::Wear(const Clip& skin) {
    // Everything goes back to the template first, so nothing of the previous skin remains where
    // the new one is silent.
    for (Slot& slot : slots) slot.rest = slot.setUp;
    for (const Clip::Track& track : skin.tracks) slots[track.channel].rest = track.keys.At(0);
    for (Slot& slot : slots) {
        // Slots that the clip drives only get a new rest, which appears once a clip leaves them
        // alone.
        if (!slot.keys && std::exchange(slot.shown, slot.rest) != slot.rest) Write(slot);
    }
}

void Pose::SetTint(Color newTint) {
    // Must be set before the loop, as Write reads it.
    tint = newTint;
    for (Graphic* graphic : root.GetAllInChildren<Graphic>()) {
        const auto slot = std::ranges::find_if(slots, [graphic](const Slot& candidate) {
            return candidate.channel.property == Property::Color && candidate.graphic == graphic;
        });
        // A graphic without a colour channel gets a slot at the end, where it shifts no channel's
        // index. The slot remembers the untinted colour, so tints replace each other: 0.8 under a
        // tint of 0.5 shows 0.4, and under a tint of 1 it is 0.8 again.
        Write(slot != slots.end() ? *slot : slots.emplace_back(Bind({"", Property::Color}, *graphic->node)));
    }
}

void Pose::Write(const Slot& slot) const {
    Node* target = slot.node;
    if (!target) return;
    const Value& value = slot.shown;
    switch (slot.channel.property) {
        case Property::X: return target->SetX(slot.base.x + value.x);
        case Property::Y: return target->SetY(slot.base.y + value.x);
        case Property::Rotation: return target->SetRotation(slot.base.x + value.x);
        case Property::Scale: return target->SetScale(slot.base * Vec2(value));
        case Property::Size: return target->SetSizeDelta(Vec2(value));
        case Property::Show: return target->SetActive(value.x != 0);
        // An easing that overshoots can take the value outside 0..1.
        case Property::Alpha: target->alpha = Clamp01(value.x); return;
        case Property::Color: slot.graphic->color = Color{value.r, value.g, value.b, value.a} * tint; return;
        case Property::Sprite:
            return target->Get<Image>()->SetSprite(value.x < 0 ? slot.ownSprite : sprites[RoundToInt(value.x)]);
    }
}
