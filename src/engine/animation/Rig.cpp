/*
 * Plays clips by name, with a queue of those to follow. SetAnimation replaces whatever plays or
 * waits, AddAnimation lines up behind it, and ClipPlayer calls BeginFollowing at each end to take
 * the next.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Pose.h"
#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(Rig);

void Rig::Configure(Attributes& attributes) {
    ClipPlayer::Configure(attributes);
    // Checked here, so that OnLoad can use the result of FindSkin without a test.
    if (attributes.Read("skin", skin) && !clips->FindSkin(skin)) attributes.Fail("skin", "names no skin");
}

void Rig::OnLoad() {
    node->visible = false;  // until it is enabled
    // The skin goes on before the clip begins, so the first pose already rests on it.
    if (!skin.empty()) pose->Wear(*clips->FindSkin(skin));
    if (entry) Begin(entry, entry->loop);
}

void Rig::OnDisable() {
    ClipPlayer::OnDisable();
    node->visible = false;
}

void Rig::SetAnimation(std::string_view name, bool loop, float startTime) {
    const Clip* animation = Require(name);
    if (!animation) return;
    queue.clear();
    Begin(animation, loop, startTime);
}

void Rig::AddAnimation(std::string_view name, bool loop) {
    const Clip* animation = Require(name);
    if (!animation) return;
    // A finished clip will not call BeginFollowing again, so the new one starts directly. If
    // others still wait, as during onComplete, it goes behind them.
    if (Finished() && queue.empty()) {
        Begin(animation, loop);
    } else {
        queue.push_back({animation, loop});
    }
}

void Rig::PlayThenLoop(std::string_view once, std::string_view looped) {
    SetAnimation(once);
    AddAnimation(looped, true);
}

void Rig::SetEmptyAnimation() {
    queue.clear();
    Begin(nullptr, false);
}

void Rig::SetSkin(std::string_view name) {
    const Clip* found = clips->FindSkin(name);
    if (!found) return Log::Error("{} has no skin \"{}\"", node->Path(), name);
    skin = name;
    pose->Wear(*found);
}

void Rig::SetTint(Color tint) {
    pose->SetTint(tint);
}

void Rig::BeginFollowing(const Clip&) {
    // With nothing queued, a loop goes round again and any other clip stays at its end. A queued
    // clip cuts in when the current round ends.
    if (queue.empty()) return;
    const Queued next = queue.front();
    queue.pop_front();
    Begin(next.clip, next.loop);
}
