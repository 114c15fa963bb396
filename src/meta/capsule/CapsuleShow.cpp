/*
 * Plays the opening of one capsule. Load builds the rig and must come first; then Shake, followed
 * by Open unless it opens by itself, or SkipOpening moves it on. The rig's "effect_call" event
 * leads to Reveal, which SkipOpening calls directly, and the revealed flag lets only the first
 * call through until Clear resets it.
 */
#include "meta/capsule/CapsuleShow.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/scene/Templates.h"
#include "foundation/SoundMgr.h"
#include "ui/IconMgr.h"
#include "ui/widgets/YarnAvatar.h"

REGISTER_COMPONENT(CapsuleShow);

namespace {

constexpr float kJustOpenedSeconds = 2.1f;
constexpr float kYarnScale = 4.5f;

std::string SkinOf(int yarnId) {
    const YarnData* yarn = DataMgr::GetYarnData(yarnId);
    const bool known = yarn && yarn->rate >= YarnRate::VeryLow && yarn->rate <= YarnRate::VeryHigh;
    // An index of 2 gives "Roulette_Reward_03". An unknown yarn, or one with a rate outside the
    // range, gets the skin ending in 01.
    return fmt::format("Roulette_Reward_0{}", known ? TKUtility::YarnRateToIndex(yarn->rate) + 1 : 1);
}

}  // namespace

void CapsuleShow::Load(int id) {
    // Removes the rig and resets the flags of an earlier capsule, so the same component can be
    // loaded again.
    Clear();
    yarnId = id;
    txtYarnName->SetText(TKUtility::YarnFullName(id));
    gachacapsule = Templates::Instantiate<Rig>("skeleton/pf_gachacapsule", trfGachaCapsulePos);
    gachacapsule->SetSkin(SkinOf(id));
    // Holds the rig still until Shake or SkipOpening enables it. Open does not, so it relies on an
    // earlier Shake.
    gachacapsule->SetEnabled(false);
    gachacapsule->onEvent.Add(this, [this](std::string_view name) {
        if (name == "effect_call") Reveal();
    });
}

void CapsuleShow::Shake(bool thenOpen) {
    opensByItself = thenOpen;
    gachacapsule->SetEnabled(true);
    gachacapsule->SetAnimation("01_start");
    // The opening is queued to play once; the waiting animation is queued to loop until Open
    // replaces it.
    gachacapsule->AddAnimation(thenOpen ? "03_open" : "02_loop", !thenOpen);
    PlaySound("capsuleShake", !thenOpen);
    fxCapsuleWait_BG->Play();
    fxCapsuleWait_Front->Play();
}

void CapsuleShow::Open() {
    gachacapsule->SetAnimation("03_open");
    fxCapsuleOpen->Play();
    PlaySound("capsuleOpen");
}

void CapsuleShow::SkipOpening() {
    gachacapsule->SetEnabled(true);
    // Starts 2.1 seconds into the opening. If the rig's event still arrives after the direct call
    // to Reveal, it changes nothing.
    gachacapsule->SetAnimation("03_open", false, kJustOpenedSeconds);
    StopSound();
    Reveal();
}

void CapsuleShow::Reveal() {
    if (std::exchange(revealed, true)) return;
    if (opensByItself) {
        // It bursts open out of its shaking, and the twinkle around it stays a little longer.
        fxCapsuleWait_BG->StopAndClear();
        fxCapsuleOpen->Play();
    } else {
        // Has to come before the opening effects are played, since it clears every particle effect
        // under this node, theirs included.
        StopFX();
    }
    fxCapsuleOpen_BG->Play();
    fxCapsuleOpen_Mid->Play();
    fxCapsuleOpen_Front->Play();
    fxCapsuleOpen_Front2->Play();

    if (YarnAvatar* yarn = IconMgr::GetYarnAvatar(yarnId, gachacapsule->node)) {
        yarn->SetBubble(YarnAvatar::NONE, "");
        yarn->SetScale(kYarnScale);
        yarn->skeleton->PlayThenLoop("03_open", "01_base");
    }
    txtYarnName->SetActive(true);
    onRevealed.Raise();
}

void CapsuleShow::Clear() {
    if (gachacapsule) gachacapsule->node->Destroy();
    revealed = false;
    opensByItself = false;
    txtYarnName->SetActive(false);
    StopFX();
    StopSound();
}

void CapsuleShow::PlaySound(const std::string& clip, bool loop) {
    StopSound();
    audioSource = SoundMgr::Play(clip, loop);
    // The clip is remembered with the source, so that StopSound can tell whether the source still
    // plays this sound.
    if (audioSource) audioClip = audioSource->Clip();
}

void CapsuleShow::StopSound() {
    // The source is pooled, and may have gone on to another's sound.
    if (audioSource && audioSource->Clip() == audioClip) audioSource->Stop();
    audioSource.reset();
}

void CapsuleShow::StopFX() {
    for (Particles* effect : node->GetAllInChildren<Particles>()) effect->StopAndClear();
}
