// Who may have written a file.
#pragma once

#include <filesystem>

// The file is the user's and no one else may write it: what it says came from the user's own programs.
bool IsWrittenByTheUserAlone(const std::filesystem::path& file);
