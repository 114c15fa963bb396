// Settings and small records by name, in a file that only its owner can read. A change can be read back at once. It
// is safe from a killed process once the next Flush or Close has returned, and from a power cut once the disk's thread
// has synced it, a moment later, which Close waits for: whoever changes a setting flushes it, and no frame waits for
// the disk. Storage opens and closes it.
#pragma once

#include <filesystem>
#include <string>

class KeyValueStore {
public:
    // A damaged file is replaced by an empty store.
    static void Open(const std::filesystem::path& file);
    static void Close();

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static int GetInt(const std::string& key, int fallback = 0);

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static void Flush();
};
