// The store's in-app update. A desktop has no store, so it reports that no update is available.
#pragma once

#include <functional>
#include <string>

#include "engine/device/Device.h"

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, UpdateInProgress };

struct UpdateInfo {
    std::string error;     // the name of the error code; empty when the request succeeded
    bool returned = true;  // false when the request succeeded but the store told nothing
    UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
};

inline const char* NameOf(UpdateAvailability availability) {
    constexpr const char* kNames[] = {"Unknown", "UpdateNotAvailable", "UpdateAvailable", "UpdateInProgress"};
    return kNames[static_cast<int>(availability)];
}

class AppStore {
public:
    int sdkLevel = 0;  // of the phone's system; a desktop has none
    UpdateInfo answer;
    int updatesStarted = 0;

    void RequestUpdateInfo(std::function<void(const UpdateInfo&)> done) const {
        Device::Complete(std::move(done), answer);
    }

    // A real update restarts the app; `returned` runs when it did not.
    void StartImmediateUpdate(std::function<void()> returned) {
        ++updatesStarted;
        Device::Later(std::move(returned));
    }
};
