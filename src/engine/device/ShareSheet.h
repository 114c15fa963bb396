// Sharing on a desktop, which has no share sheet: the text goes to the clipboard. A file is not handed to another
// program, which would open a window over the game; the game keeps a shared picture in its album instead (`Album`).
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
};

class ShareSheet {
public:
    using Done = std::function<void(const ShareResult&)>;

    void Share(const SharedContent& content, Done done = nullptr) const;
};
