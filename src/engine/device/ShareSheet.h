// Sharing on a desktop: the text goes to the clipboard, and the file is shown in the desktop's viewer.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

struct SharedContent {
    std::string subject;
    std::string text;
    std::string url;
    std::filesystem::path file;
};

// What was done in place of sharing, for the game to tell the player.
struct ShareResult {
    bool textCopied = false;
    bool fileShown = false;
};

class ShareSheet {
public:
    using Done = std::function<void(const ShareResult&)>;

    void Share(const SharedContent& content, Done done = nullptr) const;
};
