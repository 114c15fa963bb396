// One step of the packer: it reads a part of content/ and writes resources or files of the content server.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

struct Folders {
    std::filesystem::path content;    // the reviewable sources
    std::filesystem::path resources;  // built-in assets, as plain files under their asset paths
    std::filesystem::path cdn;        // what the content server publishes
    std::filesystem::path scratch;    // kept between runs, for steps that hand work on or skip what is done
};

// Stops the packer, naming the file at fault.
struct ContentError : std::runtime_error {
    ContentError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

// Defining one of these makes a step known by name; cmake/Content.cmake says when it runs.
class PackStep {
public:
    using Function = void (*)(const Folders&);

    PackStep(const std::string& name, Function run) { All()[name] = run; }
    static std::map<std::string, Function>& All();
};

// The files below a folder that have the extension (".svg"), sorted; none when the folder is missing.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, const std::string& extension);

// Makes `to` hold exactly the files of `from`.
void MirrorFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace pack
