/*
 * Passes requests to the device's vibrator, and drops new vibrations while the switch is off.
 */
#include "foundation/VibrationHandle.h"

#include "engine/device/Device.h"
#include "engine/device/Vibrator.h"

void VibrationHandle::Vibrate(int64_t milliseconds) {
    if (vibration) Device::GetVibrator().Vibrate(milliseconds);
}

void VibrationHandle::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (vibration) Device::GetVibrator().Vibrate(pattern, repeat);
}

void VibrationHandle::Cancel() {
    // Ignores the switch, so a running pattern can still be ended.
    Device::GetVibrator().Cancel();
}
