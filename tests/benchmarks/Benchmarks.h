// What tasselkin-bench does when it is started as a child of itself.
#pragma once

#include <filesystem>

int PlayFromStart(const std::filesystem::path& home);  // --start HOME
int TourJourneys();                                    // --tour
