/*
 * Keeps each secret in a file named after its key under `protected` in the data folder, so Storage
 * must be open. Reads, writes and deletions go through Files, which already shows a write that
 * still waits for the disk's thread.
 */
#include "engine/storage/ProtectedStore.h"

#include "engine/core/Log.h"
#include "engine/storage/DiskQueue.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

namespace {

std::filesystem::path FileOf(const std::string& key) {
    // A key such as ".." would name a place outside the folder, so it throws before any path is
    // built.
    if (!Files::IsPlainName(key)) throw std::invalid_argument("Not a key of the protected store: " + key);
    return Storage::DataFolder() / "protected" / key;
}

}  // namespace

bool ProtectedStore::HasKey(const std::string& key) {
    return Files::Exists(FileOf(key));
}

std::string ProtectedStore::GetString(const std::string& key, const std::string& fallback) {
    return Files::ReadText(FileOf(key)).value_or(fallback);
}

void ProtectedStore::SetString(const std::string& key, const std::string& value) {
    const std::shared_future<bool> written =
        Files::WriteInTurn(FileOf(key), Bytes(value.begin(), value.end()), Files::kOwnerOnly);
    DiskQueue::Run([written, key] {  // in turn after the write, so done with it
        if (!written.get()) Log::Error("The secret {} could not be saved", key);
    });
}

void ProtectedStore::DeleteKey(const std::string& key) {
    Files::Delete(FileOf(key));
}
