#include "engine/storage/ProtectedStore.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

namespace {

std::filesystem::path FileOf(const std::string& key) {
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
    if (!Files::WriteText(FileOf(key), value, Files::kOwnerOnly)) Log::Error("The secret {} could not be saved", key);
}

void ProtectedStore::DeleteKey(const std::string& key) {
    Files::Delete(FileOf(key));
}
