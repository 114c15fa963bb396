// What the desktop's dialogs (zenity) need of the game to show themselves: an environment in which they can read their
// texts, and how to tell a dialog that was answered from one that never showed itself.
#pragma once

#include <string>
#include <vector>

class DesktopDialog {
public:
    // The game's environment, in which a dialog reads its texts in the player's locale where that is installed with
    // UTF-8 characters, and in C.UTF-8 elsewhere: in a locale that it cannot load, a dialog can read no text that is
    // not ASCII, and ends at once.
    DesktopDialog();
    DesktopDialog(const DesktopDialog&) = delete;

    char** Environment() { return pointers.data(); }

    // Whether a dialog that ended with `status` (as waitpid gives it) was shown and answered: yes or no, a file chosen
    // or none.
    static bool Answered(int status);

private:
    std::vector<std::string> variables;
    std::vector<char*> pointers;
};
