/*
 * Chooses which clip runs and hands it to Begin with its loop setting. Triggers and flags both
 * become a condition text that PlayWhen looks up among the clips, the first match winning.
 * Disabling forgets the flags and the clip, so the next enabling starts afresh from the entry
 * clip.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Clip.h"

REGISTER_COMPONENT(Animator);

void Animator::Play(std::string_view clipName) {
    if (const Clip* state = Require(clipName)) Begin(state, state->loop);
}

void Animator::SetTrigger(std::string_view name) {
    if (!PlayWhen(name)) Log::Error("{} has no trigger \"{}\"", node->Path(), name);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFlag(name, value ? "true" : "false", "false");
}

void Animator::SetInteger(std::string_view name, int value) {
    SetFlag(name, std::to_string(value), "0");
}

void Animator::SetFlag(std::string_view name, std::string value, std::string_view initial) {
    // A flag not yet held counts as its initial value: a first SetInteger of 0 changes nothing,
    // while a first 3 looks for "name=3".
    std::string& held = flags.try_emplace(std::string(name), initial).first->second;
    if (held == value) return;
    held = std::move(value);

    // A value without a clip of its own leads back to the start.
    if (!PlayWhen(fmt::format("{}={}", name, held))) Begin(entry, entry && entry->loop);
}

bool Animator::PlayWhen(std::string_view condition) {
    const auto state = std::ranges::find(clips->clips, condition, &Clip::condition);
    if (state == clips->clips.end()) return false;
    Begin(&*state, state->loop);
    return true;
}

void Animator::OnEnable() {
    if (entry && Current().empty()) Begin(entry, entry->loop);
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    flags.clear();
    Begin(nullptr, false);
}

void Animator::BeginFollowing(const Clip& ended) {
    if (!ended.next.empty()) Play(ended.next);
}
