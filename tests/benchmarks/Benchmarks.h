// What tasselkin-bench does when it is started as a child of itself.
#pragma once

#include <filesystem>
#include <string_view>

int PlayFromStart(const std::filesystem::path& home);  // --start HOME
int TourJourneys(std::string_view only);               // --tour [PART OF A JOURNEY'S PATH]
