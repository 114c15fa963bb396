/*
 * Turns a folder of bundles into a publication and back, and answers requests from the copy in
 * memory. Load reads the patch list first, since only its entries say which files to read, and
 * Save works the other way. Put keeps each entry beside its content in one map, and the list's
 * text is written anew from those entries for Save and Find alike, so a change shows in the next
 * one.
 */
#include "assets/Publication.h"

#include "engine/storage/Files.h"

namespace {

// Keeps a version positive, and clear of the one that means "always fetch".
constexpr uint32_t kVersionMask = 0x3fffffff;

Bytes ReadFile(const std::filesystem::path& file) {
    std::optional<Bytes> content = Files::Read(file);
    if (!content) throw std::runtime_error("Can't read " + file.string());
    return std::move(*content);
}

void WriteFile(const std::filesystem::path& file, ByteView content) {
    if (!Files::Write(file, content)) throw std::runtime_error("Can't write " + file.string());
}

}  // namespace

Publication Publication::Load(const std::filesystem::path& folder) {
    Publication publication;
    const std::filesystem::path list = folder / AssetNames::kPatchListName;
    // The version passed here is still the default, as the listed one replaces it only below. The
    // header owns its strings, so it outlives the buffer that ReadFile returns.
    const PatchHeader header = PatchList::ParseHeader(AsText(ReadFile(list)), publication.minimumVersion);
    const auto entries = PatchList::ParseBody(header.body);
    if (!entries) throw std::runtime_error(list.string() + " is malformed");

    publication.minimumVersion = header.minimumVersion;
    publication.servers = header.servers;
    for (const BundleDownInfo& entry : *entries) {
        const std::string address = entry.PathNameHaveExtention();
        // The entry is taken over as listed, not derived again from the content.
        publication.files[address] = {entry, ReadFile(folder / address)};
    }
    return publication;
}

// The list goes last: if a bundle can't be written, the exception leaves the folder's previous
// list in place.
void Publication::Save(const std::filesystem::path& folder) const {
    for (const auto& [address, file] : files) WriteFile(folder / address, file.content);
    WriteFile(folder / AssetNames::kPatchListName, AsBytes(PatchText()));
}

// Versions run from 1 to 0x40000000: a hash of 0xC0000005 is masked to 5 and gives 6. A replaced
// entry starts afresh, with `elsewhere` back at 0. Changes through the returned reference reach
// the next PatchText.
BundleDownInfo& Publication::Put(const std::string& logicalPath, Bytes content) {
    const uint32_t hash = PatchList::Checksum(content);
    const BundleDownInfo entry{.pathName = AssetNames::HashedPath(logicalPath),
                               .version = static_cast<int>(hash & kVersionMask) + 1,
                               .size = static_cast<int>(content.size()),
                               .hash = hash};
    return (files[entry.PathNameHaveExtention()] = {entry, std::move(content)}).entry;
}

void Publication::PutRulesTable(Bytes enciphered) {
    Put(kRulesBundle, Bundle::Pack({{"ruledata", std::move(enciphered)}}));
}

// The map orders the entries by address, so the order of the Put calls doesn't affect the text.
std::string Publication::PatchText() const {
    std::vector<BundleDownInfo> entries;
    for (const auto& [address, file] : files) entries.push_back(file.entry);
    return PatchList::Write(minimumVersion, servers, entries);
}

std::optional<Bytes> Publication::Find(const std::string& relativeUrl) const {
    if (relativeUrl == AssetNames::kPatchListName) return ToBytes(PatchText());
    const auto file = files.find(relativeUrl);
    if (file == files.end()) return std::nullopt;
    return file->second.content;
}
