/*
 * Packs named byte buffers into a ZIP archive in memory and reads entries back from an archive on
 * disk, both through libzip. Pack lets Add register each entry, but libzip writes the archive in
 * zip_close, and ContentOf then copies the result out of the memory source. A Bundle made by Open
 * keeps one archive handle until its destructor, and Names and Read query that handle.
 */
#include "assets/Bundle.h"

#include <stdexcept>

#include <zip.h>

namespace {

// 67,108,864 bytes. Read compares the size that the archive states with this before it allocates
// the buffer.
constexpr zip_uint64_t kMaxAssetSize = 64 << 20;
// A DOS date keeps the day in bits 0 to 4, the month in bits 5 to 8 and the years since 1980 above
// them, so 33 is day 1, month 1, year 0.
constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void Require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

void Add(zip_t* archive, const std::string& name, const Bytes& content) {
    // The final 0 leaves the buffer with the caller, and libzip reads it as late as zip_close, so
    // the content must outlive that call.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // zip_file_add takes over the source when it succeeds; after a failure it still belongs to
    // this function.
    if (index < 0) zip_source_free(source);
    Require(index >= 0, "Can't add " + name + " to a bundle: " + zip_strerror(archive));
    // Without a fixed time the entry would carry the time of packing, and equal entries would give
    // different bytes.
    zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0);
}

Bytes ContentOf(zip_source_t* source) {
    zip_stat_t status;
    Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0, "A bundle needs an entry");
    Bytes content(status.size);
    zip_source_read(source, content.data(), content.size());
    zip_source_close(source);
    return content;
}

}  // namespace

Bytes Bundle::Pack(const Entries& entries) {
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Require(archive != nullptr, "Can't start a bundle");
    zip_source_keep(memory.get());  // the archive frees its source when it is closed

    for (const auto& [name, content] : entries) Add(archive.get(), name, content);
    Require(zip_close(archive.get()) == 0, "Can't finish a bundle");
    // A successful zip_close has already freed the archive, so the pointer must let go of it. When
    // closing fails, Require throws first and zip_discard frees it.
    std::ignore = archive.release();
    return ContentOf(memory.get());
}

std::unique_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    return std::unique_ptr<Bundle>(archive ? new Bundle(archive) : nullptr);
}

Bundle::~Bundle() {
    zip_discard(archive);
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        if (const char* name = zip_get_name(archive, i, 0)) names.emplace_back(name);
    }
    return names;
}

std::optional<Bytes> Bundle::Read(const std::string& name) const {
    zip_stat_t status;
    if (zip_stat(archive, name.c_str(), 0, &status) != 0) return std::nullopt;
    const std::string damaged = "The asset " + name + " is damaged";
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, status.index, 0),
                                                                   zip_fclose);
    Require(entry && status.size <= kMaxAssetSize, damaged);

    // Asking for one byte more reaches the entry's end, which is where its checksum is tested.
    Bytes content(status.size + 1);
    // An entry of 10 bytes gets a buffer of 11: this read must return 10 and the next one 0. A
    // failed checksum makes a read return -1.
    Require(zip_fread(entry.get(), content.data(), content.size()) == static_cast<zip_int64_t>(status.size), damaged);
    Require(zip_fread(entry.get(), &content.back(), 1) == 0, damaged);
    content.pop_back();
    return content;
}
