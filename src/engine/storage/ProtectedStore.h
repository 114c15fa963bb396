// Secrets by name, each in a file of the data folder that only its owner can read. A change can be read back at once,
// and is saved on the disk's thread, in turn.
#pragma once

#include <string>

class ProtectedStore {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
};
