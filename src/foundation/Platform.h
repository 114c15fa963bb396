// Opens the storage, the HTTP client, the device services and the mixer for the current deployment, and gives them
// their turn in every frame. One exists at a time.
#pragma once

#include <filesystem>

#include "engine/core/Object.h"

class Platform : public Object {
public:
    struct Options {
        std::filesystem::path home;  // empty: the user's XDG folders
        bool windowed = false;       // otherwise nothing is heard, and nothing on the desktop is touched
    };

    // Throws Storage::InUse when another game has the folders.
    explicit Platform(const Options& options);
    ~Platform() override;
};
