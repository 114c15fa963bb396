/*
 * Turns a path into a file URL and launches it.
 */
#include "engine/device/Desktop.h"

#include "engine/network/Http.h"

bool Desktop::ShowFile(const std::filesystem::path& file, Unopened unopened) {
    std::string url = "file://";
    for (const auto& segment : std::filesystem::absolute(file).relative_path()) {
        url += "/" + Http::Escape(segment.string());
    }
    return Launch(url, std::move(unopened));
}
