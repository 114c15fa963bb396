// The photo gallery: albums are folders of the pictures folder, and the picker is the desktop's file chooser.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Bytes.h"

class Photos {
public:
    enum class Permission { Granted, ShouldAsk, Denied };

    // For tests: a desktop asks for no permission, and has no settings page for the app.
    Permission permission = Permission::Granted;
    bool canOpenSettings = false;
    int settingsOpened = 0;

    // `done` runs only when the answer is Granted, with an empty path when the player chose nothing, and `unshown`
    // instead where the chooser then could not show itself. Denied when the desktop has no file chooser. `title` is
    // the chooser's.
    Permission Pick(const std::string& title, std::function<void(const std::filesystem::path&)> done,
                    std::function<void()> unshown) const;
    void OpenSettings() { ++settingsOpened; }

    void SaveToAlbum(ByteView picture, const std::string& album, const std::string& fileName,
                     std::function<void(bool saved, const std::filesystem::path&)> done = nullptr) const;
};
