/*
 * Paints stage pictures in grey into the slots of one atlas and hands out sprites that cover them.
 * Slots are taken in turn, so a picture is painted over when the sixteenth new one after it
 * arrives. Its entry is dropped one picture earlier, so at most fifteen stay cached.
 */
#include "ui/SilhouetteCache.h"

#include "data/DataMgr.h"
#include "data/Define.h"
#include "data/FrameData.h"

namespace {

constexpr int kBlockSize = 64;
constexpr int kSlotsPerSide = 4;
constexpr int kSlotCount = kSlotsPerSide * kSlotsPerSide;
constexpr Color kGrey{0.4f, 0.4f, 0.4f, 1};

StagePtr StageOf(int stageTotalId, int chapterNo, int stageIndex) {
    // The range of the id picks the source, and the checks must stay in this order, lowest limit
    // first.
    if (stageTotalId < Define::bigStageStartIdx) return DataMgr::GetStageData(chapterNo, stageIndex);
    if (stageTotalId < Define::itemStageStartIdx) return DataMgr::GetBigStageData(stageTotalId);
    if (stageTotalId < Define::lineStageStartIdx) return DataMgr::GetItemStageData(chapterNo, stageIndex);
    return DataMgr::GetLineStageData(chapterNo, stageIndex);
}

}  // namespace

SilhouetteCache::SilhouetteCache() : atlas(Texture::Blank(Vec2i(kBlockSize * kSlotsPerSide), Filter::Point)) {}

Sprite SilhouetteCache::Get(int stageTotalId, int chapterNo, int stageIndex) {
    const auto cached = std::ranges::find(entries, stageTotalId, &Entry::stageTotalId);
    if (cached != entries.end()) return cached->sprite;

    const StagePtr stage = StageOf(stageTotalId, chapterNo, stageIndex);
    if (!stage) return nullptr;
    const FrameData& picture = stage->frameData;
    if (picture.width > kBlockSize || picture.height > kBlockSize) return nullptr;

    Bitmap block(picture.width, picture.height);
    std::ranges::transform(picture.GetColors(kGrey), block.Pixels().begin(), Color32::From);
    // Slot 6 starts at x 128, y 64. The area is only as large as the picture, which keeps the
    // leftovers of a larger, older one out of the sprite.
    const PixelRect area{kBlockSize * (nextSlot % kSlotsPerSide), kBlockSize * (nextSlot / kSlotsPerSide),
                         block.Width(), block.Height()};
    atlas->Write(area.x, area.y, block);
    nextSlot = (nextSlot + 1) % kSlotCount;

    entries.push_back({stageTotalId, Sprite(atlas, area)});
    if (entries.size() >= kSlotCount) entries.pop_front();  // the slot that is written next
    return entries.back().sprite;
}
