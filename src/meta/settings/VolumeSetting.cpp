/*
 * Ties a slider to a stored volume and applies each change at once.
 */
#include "meta/settings/VolumeSetting.h"

#include "engine/audio/Audio.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(VolumeSetting);

namespace {

constexpr float kQuietest = -40;

}  // namespace

void VolumeSetting::Edit(float& stored) {
    // Must come before the range and value are set, or the listener of an earlier Edit would write
    // to its volume.
    slider->onValueChanged.Clear();
    slider->SetRange(kQuietest, 0);
    slider->SetValue(stored);
    // A stored -40 or less becomes off, just as the slider's left end does.
    if (stored <= kQuietest) stored = Audio::kOff;
    ShowIcon();
    slider->onValueChanged.Add(this, [this, &stored](float value) {
        stored = value > kQuietest ? value : Audio::kOff;
        UserInfo::localData.Apply();
        ShowIcon();
    });
}

void VolumeSetting::ShowIcon() {
    soundOn->SetActive(slider->Value() > kQuietest);
    soundOff->SetActive(!soundOn->ActiveSelf());
}
