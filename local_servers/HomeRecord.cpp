/*
 * Load reads the record from the home or starts a new one, and Save writes it back. A stored
 * record counts only if it parses and its frame key has the form that NewFrameKey gives.
 */
#include "local_servers/HomeRecord.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/core/Told.h"
#include "engine/storage/Files.h"
#include "foundation/Json.h"

namespace servers {
namespace {

constexpr char kFileName[] = "servers.json";
constexpr size_t kFrameKeyLength = 32;

bool IsFrameKey(const std::string& key) {
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold when
    // the file is damaged.
    return key.size() == kFrameKeyLength &&
           std::ranges::all_of(key, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
}

}  // namespace

HomeRecord HomeRecord::Load(const std::filesystem::path& home) {
    const std::filesystem::path file = home / kFileName;
    std::optional<HomeRecord> record;
    if (const std::optional<std::string> text = Files::ReadText(file)) {
        record = Json::TryParse<HomeRecord>(*text);
        if (!record || !IsFrameKey(record->frameKey)) {
            Log::Warning(
                "{} could not be read: these servers start with a new frame key, and the deployment files "
                "handed out before no longer lead to them",
                file.string());
            // The ports are dropped along with the key and go back to 0. A missing file takes the
            // same path without the warning.
            record.reset();
        }
    }
    return record.value_or(HomeRecord{.frameKey = NewFrameKey()});
}

void HomeRecord::Save(const std::filesystem::path& home) const {
    const std::filesystem::path file = home / kFileName;
    if (!Files::WriteText(file, Json::ToText(*this, true) + "\n", Files::kOwnerOnly)) {
        // errno still has to be the one that the write left, so no other call may come between.
        if (errno == ENOSPC) throw Files::Full(file.string() + " can't be written: " + std::strerror(errno));
        throw Files::Unwritable(file, std::strerror(errno), false);
    }
}

std::string HomeRecord::NewFrameKey() {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Bytes from here up are drawn again, so that every letter is as likely.
    constexpr unsigned kFair = 256 / kLetters.size() * kLetters.size();
    std::string key;
    while (key.size() < kFrameKeyLength) {
        std::array<unsigned char, kFrameKeyLength> noise{};
        if (RAND_bytes(noise.data(), noise.size()) != 1)
            throw Told("The system has no randomness to give", "_no_randomness");
        for (const unsigned char byte : noise) {
            // There are 62 letters, so kFair is 4 * 62 = 248: byte 247 gives index 61, the '9',
            // and 248 to 255 are skipped. Skipped bytes can leave a round short of 32 letters,
            // which is why the outer loop draws again, and the size check stops a later round from
            // overshooting.
            if (byte < kFair && key.size() < kFrameKeyLength) key += kLetters[byte % kLetters.size()];
        }
    }
    return key;
}

}  // namespace servers
