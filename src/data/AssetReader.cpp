/*
 * Builds a reader that owns its folder path and resolves each requested path beneath it.
 */
#include "data/AssetReader.h"

#include "engine/storage/Files.h"

AssetReader FolderReader(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& path) { return Files::Read(folder / path); };
}
