/*
 * Keeps stage pictures on disk under their uuid and draws those asked for into one shared texture.
 * Time marks and the clean-up are queued on the disk's thread behind earlier writes, so they see
 * finished files. The atlas works apart from the files: Ready must come before GetUV, which takes
 * the picture's bytes from its caller, and Dispose drops the slots together with the texture.
 */
#include "state/gallery/StageDataCacheMgr.h"

#include <algorithm>
#include <chrono>

#include "data/Define.h"
#include "engine/storage/DiskQueue.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "foundation/TavikConverter.h"

namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds keepTime{Define::weekToMs};
constexpr const char* kExtension = ".bytes";

fs::path DirPath() {
    return Storage::DataFolder() / "temp";
}

fs::file_time_type Now() {
    return std::chrono::file_clock::from_sys(std::chrono::sys_time(std::chrono::milliseconds(Time::UnixMs())));
}

// The last use is kept as the file's write time, because many file systems don't keep access times. It is set on the
// disk's thread, in turn after the file's own write.
void MarkUsed(const fs::path& file, fs::file_time_type now) {
    std::error_code ignored;
    fs::last_write_time(file, now, ignored);
}

}  // namespace

bool StageDataCacheMgr::IsValidUuid(std::string_view uuid) {
    // In an address these three start a query, a fragment and an escape.
    return Files::IsPlainName(uuid) && uuid.find_first_of("?#%") == std::string_view::npos;
}

// On the disk's thread, after the writes handed in before, and without a Delete, which would wait for those after.
void StageDataCacheMgr::Renew() {
    Dispose();
    DiskQueue::Run([folder = DirPath(), oldest = Now() - keepTime] {
        for (const fs::path& file : Files::Below(folder)) {
            if (file.parent_path() != folder || file.extension() != kExtension) continue;
            std::error_code error;
            const fs::file_time_type lastUse = fs::last_write_time(file, error);
            // With the clock at day 10 the limit is day 3: a file last used on day 2 goes, one
            // used exactly at the limit stays. A file whose time cannot be read is kept.
            if (!error && lastUse < oldest) fs::remove(file, error);
        }
    });
}

std::optional<fs::path> StageDataCacheMgr::GetFilePathName(const std::string& uuid) const {
    if (!IsValidUuid(uuid)) return std::nullopt;
    return DirPath() / (uuid + kExtension);
}

bool StageDataCacheMgr::IsHaveStageData(const std::string& uuid) const {
    const auto file = GetFilePathName(uuid);
    return file && Files::Exists(*file);
}

std::optional<Bytes> StageDataCacheMgr::ReadData(const std::string& uuid) const {
    const auto file = GetFilePathName(uuid);
    if (!file) return std::nullopt;
    DiskQueue::Run([file = *file, now = Now()] { MarkUsed(file, now); });
    return Files::Read(*file);
}

void StageDataCacheMgr::SaveData(const std::string& uuid, ByteView bytes) const {
    const auto file = GetFilePathName(uuid);
    if (!file) return;
    // Copied, because the write may run after the caller's bytes are gone.
    Files::WriteInTurn(*file, Bytes(bytes.begin(), bytes.end()), Files::kEveryone,
                       [file = *file, now = Now()] { MarkUsed(file, now); });
}

void StageDataCacheMgr::DeleteStageDataFile(const std::string& uuid) const {
    if (const auto file = GetFilePathName(uuid)) Files::Delete(*file);
}

void StageDataCacheMgr::Ready() {
    // A second call must not add the slots again, or two pictures would share one.
    if (drawTexture) return;
    drawTexture = Texture::Blank({atlasWidth, atlasHeight}, Filter::Point);
    for (int index = 0; index < saveAbleCount; ++index) useAbleUVInfos.push_back({.uvIdx = index});
}

void StageDataCacheMgr::Dispose() {
    drawTexture.reset();
    useAbleUVInfos.clear();
    usingUVInfos.clear();
    frameDataReader.Dispose();
}

bool StageDataCacheMgr::GetUV(const std::string& uuid, ByteView bytes, Rect& uv) {
    if (bytes.empty() || !drawTexture) return false;

    if (const auto drawn = std::ranges::find(usingUVInfos, uuid, &UVInfo::uuid); drawn != usingUVInfos.end()) {
        // Found by uuid alone, so the bytes are not decoded again. Moving the entry to the end
        // marks it as the latest.
        usingUVInfos.splice(usingUVInfos.end(), usingUVInfos, drawn);
    } else if (const auto image = LoadColor(bytes)) {
        usingUVInfos.splice(usingUVInfos.end(), useAbleUVInfos, useAbleUVInfos.begin());
        usingUVInfos.back().uuid = uuid;
        DrawStage(usingUVInfos.back(), *image);
        // One slot is kept free for the next picture, so at most 99 of the 100 are in use: drawing
        // the hundredth frees the slot at the front. Its pixels stay until the next new picture is
        // drawn.
        if (useAbleUVInfos.empty()) useAbleUVInfos.splice(useAbleUVInfos.end(), usingUVInfos, usingUVInfos.begin());
    } else {
        return false;
    }
    uv = usingUVInfos.back().uv;
    return true;
}

std::optional<FrameDataReader::Image> StageDataCacheMgr::LoadColor(ByteView bytes) {
    try {
        const auto image = frameDataReader.BinaryToImageFormat(bytes);
        const auto [shorter, longer] = std::minmax(image.width, image.height);
        if (shorter > 0 && longer <= spriteSize) return image;
        return std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

void StageDataCacheMgr::DrawStage(UVInfo& slot, const FrameDataReader::Image& image) const {
    Bitmap block(image.width, image.height);
    std::ranges::transform(image.colors.first(block.Pixels().size()), block.Pixels().begin(), Color32::From);

    // Slots run row by row: index 23 is column 3, row 2 and starts at 144, 96. The area has the
    // picture's own size, so the uv leaves out what an earlier, larger picture left in the slot.
    const PixelRect area{slot.uvIdx % horCount * spriteSize, slot.uvIdx / horCount * spriteSize, image.width,
                         image.height};
    drawTexture->Write(area.x, area.y, block);
    slot.uv = drawTexture->UvOf(area);
}
