// The names under which files are kept on the device and on the content server: every segment of a path becomes the
// HMAC-SHA1 of its text. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

class AssetNames {
public:
    static constexpr const char* extention = ".tk";
    static constexpr const char* relationFileName = "relation";
    static constexpr const char* kPatchListName = "Patch.txt";

    // An empty key stands for the deployment's fallback key. Throws when a segment is longer than 100 bytes.
    static std::string GetEncryptPathName(std::string_view path, std::string_view key = {});
    // The same under the deployment's asset key phrase.
    static std::string HashedPath(std::string_view path);
    // Whether every segment is 40 hexadecimal digits, which makes a path from outside safe to use.
    static bool IsHashedPath(std::string_view path);

    static std::string RemoveExtention(std::string_view text);
    static std::string LastSegment(std::string_view path);

private:
    static void SHA1Encrypt(std::string_view key, std::string& builder, std::string_view segment);
};
