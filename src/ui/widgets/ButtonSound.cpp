/*
 * Subscribes to the button once, at creation; the handler reads clipName at each click.
 */
#include "ui/widgets/ButtonSound.h"

#include "engine/scene/Attributes.h"
#include "foundation/SoundMgr.h"

REGISTER_COMPONENT(ButtonSound);

void ButtonSound::Configure(Attributes& attributes) {
    attributes.Read("clipName", clipName);
}

void ButtonSound::OnCreate() {
    button->onClick.Add(this, [this] { SoundMgr::Play(clipName); });
}
