// Hands a link to the game that is already running on the same folders. The running game listens on a socket in its
// runtime folder, which only the user may enter, and takes links only from processes of the same user; a link is given
// only to a listener of the same user. A link is one line; the game answers "ok" once it has queued it.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/FileDescriptor.h"

class LinkInbox {
public:
    using Received = std::function<void(const std::string& link)>;

    // The folder is another's, or can't be kept to the user: whoever can change it could take the links.
    // The message is fit for a log.
    struct Exposed : std::runtime_error {
        Exposed(const std::filesystem::path& folder, const std::string& why)
            : runtime_error("Can't keep " + folder.string() + " private: " + why), folder(folder) {}
        std::filesystem::path folder;
    };

    // Listens in `folder`, making it private to the user. Throws Exposed, or std::runtime_error when it can't listen.
    LinkInbox(const std::filesystem::path& folder, Received received);
    LinkInbox(const LinkInbox&) = delete;
    ~LinkInbox();

    // Takes what has come without waiting for more. Once a frame.
    void Update();

    // Gives `link` to the game listening in `folder`, waiting a few seconds at most. False when none listens there,
    // or it did not take the link.
    static bool Pass(const std::filesystem::path& folder, const std::string& link);

    static constexpr size_t kLongestLink = 4096;
    // Senders heard at once; a new one beyond them closes the oldest.
    static constexpr size_t kMostSenders = 16;

private:
    struct Sender {
        FileDescriptor socket;
        std::string line;
        double deadline;
    };

    void Accept();
    bool Read(Sender& sender);  // false once the sender is done with

    std::filesystem::path address;
    FileDescriptor listener;
    Received received;
    std::vector<Sender> senders;
};
