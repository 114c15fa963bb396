// Reading the JSON sources of the content and writing assets, with every fault a ContentError.
#pragma once

#include "engine/core/Bytes.h"
#include "engine/storage/Files.h"
#include "foundation/Json.h"
#include "tools/pack/PackStep.h"

namespace pack {

template <class T>
T ReadJson(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) throw ContentError(file, "is missing");
    try {
        return Json::Parse<T>(*text, Json::Mode::Strict);
    } catch (const FormatError& error) {
        throw ContentError(file, error.what());
    }
}

inline void WriteAsset(const std::filesystem::path& file, ByteView content) {
    if (!Files::Write(file, content)) throw ContentError(file, "cannot be written");
}

}  // namespace pack
