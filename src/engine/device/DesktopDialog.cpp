/*
 * Copies the environment, replaces its locale where that is not usable UTF-8, and judges a dialog
 * by its exit status.
 */
#include "engine/device/DesktopDialog.h"

#include <algorithm>
#include <string_view>

#include <langinfo.h>
#include <locale.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// zenity's statuses of a dialog that the player answered.
constexpr int kYes = 0;
constexpr int kNo = 1;

}  // namespace

DesktopDialog::DesktopDialog() {
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    // Loads the locale that the environment names without changing the program's own; null when it
    // is not installed.
    const locale_t players = newlocale(LC_CTYPE_MASK, "", locale_t{});
    const bool readsUtf8 = players && std::string_view(nl_langinfo_l(CODESET, players)) == "UTF-8";
    if (players) freelocale(players);
    if (!readsUtf8) {
        // LC_ALL outranks LC_CTYPE and LANG. The old entry goes first, so that the variable does
        // not appear twice.
        std::erase_if(variables, [](const std::string& variable) { return variable.starts_with("LC_ALL="); });
        variables.emplace_back("LC_ALL=C.UTF-8");
    }
    // Only once the list is complete: a later change to it could move the strings and leave these
    // pointers dangling.
    for (std::string& variable : variables) pointers.push_back(variable.data());
    pointers.push_back(nullptr);
}

bool DesktopDialog::Answered(int status) {
    // A dialog killed by a signal has no exit code, and counts as unanswered like one with any
    // other code.
    return WIFEXITED(status) && (WEXITSTATUS(status) == kYes || WEXITSTATUS(status) == kNo);
}
