// The desktop of a game without a window: it touches nothing outside the process, and notes what was asked of it.
#pragma once

#include <vector>

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"

class RecordingDesktop : public Desktop {
public:
    // Throws when the device has a real desktop.
    static RecordingDesktop& Get() { return dynamic_cast<RecordingDesktop&>(Device::GetDesktop()); }

    std::vector<std::string> launched;      // web addresses and file URLs, oldest first
    std::filesystem::path pictureToChoose;  // empty: the player cancels
    bool chooserShows = true;               // false: the chooser starts, and ends without showing itself
    bool hasBrowser = true;                 // false: what is launched is noted, and then found unopened

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    bool ChoosePicture(const std::string& /*title*/, ChosenFile done, Unopened unopened) override {
        if (!chooserShows) {
            Device::Complete(std::move(unopened));
        } else {
            Device::Complete(std::move(done), pictureToChoose);
        }
        return true;
    }

private:
    bool Launch(const std::string& url, Unopened unopened) override {
        launched.push_back(url);
        if (!hasBrowser && unopened) Device::Complete(std::move(unopened));
        return true;
    }

    std::string clipboard;
};
