/*
 * Loads the picture of a player-made stage and sorts lists of such stages. A request queues its
 * callback, then takes the picture from the cache or starts a download routine; both ways end in
 * Deliver, which asks the cache manager for the atlas place and runs the callbacks. The routines
 * share one weak pointer as their turn marker, so PlayerGalleries::cacheMgr must exist before
 * pictures are requested.
 */
#include "state/gallery/GalleryItem.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/DataMgr.h"
#include "engine/network/HttpRequest.h"
#include "engine/time/Routine.h"
#include "foundation/DataCompresser.h"
#include "foundation/TavikConverter.h"
#include "state/gallery/PlayerGalleries.h"
#include "state/gallery/StageDataCacheMgr.h"
#include "state/progress/PlayerStages.h"

namespace {

// The one running download, which its routine owns.
std::weak_ptr<HttpRequest> webRequest;

std::optional<Bytes> Inflate(ByteView compressed) {
    try {
        return DataCompresser::ByteDecompression(DataCompresser::CompressionType::Deflate, compressed);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

int64_t SortKey(const GalleryItem& item, GalleryItem::SortingType type) {
    switch (type) {
        case GalleryItem::SortingType::Last: return item.registDate;
        case GalleryItem::SortingType::Like: return item.like;
        case GalleryItem::SortingType::Difficulty: return item.difficulty;
        case GalleryItem::SortingType::Size: return item.size;
    }
    return 0;
}

}  // namespace

int GalleryItem::StageTotalIdx() const {
    // Each season owns a block of numbers: if a block held 10, rank 2 of season 3 would be 32
    // above the base. A rank beyond the block would run into the next season.
    return IsGrandprix() ? Define::GrandprixStageId + season * Define::GrandprixSelectionCount + rankIndex : 0;
}

int GalleryItem::MedalCount() const {
    return PlayerStages::GetStageMedal(StageTotalIdx());
}

void GalleryItem::LoadImage(OnImage callback) {
    isCancel = false;
    waiting.push_back(std::move(callback));

    // The flag is set before the other checks, so even an invalid uuid uses up the one attempt.
    if (!std::exchange(loading, true) && dataBuff.empty() && StageDataCacheMgr::IsValidUuid(uuid)) {
        if (auto cached = PlayerGalleries::cacheMgr->ReadData(uuid)) {
            dataBuff = std::move(*cached);
        } else {
            downloading = true;
            Routine::Run(nullptr, Download(shared_from_this()));
        }
    }
    // While a download is pending, the callback stays queued until the routine delivers.
    if (!downloading) Deliver();
}

void GalleryItem::LoadStop() {
    isCancel = true;
    waiting.clear();
    if (const auto running = webRequest.lock()) running->Abort();
}

void GalleryItem::Sort(List& items, SortingType type, bool priority) {
    if (type < SortingType::Last || type > SortingType::Size) return;
    // The rank decides first and the sort key breaks ties. Non-winners have rank -1 and so fall
    // behind rank 0; without priority all tie at 0.
    std::ranges::stable_sort(items, std::greater(), [&](const auto& item) {
        return std::pair(priority ? item->rankIndex : 0, SortKey(*item, type));
    });
}

Routine GalleryItem::Download(std::shared_ptr<GalleryItem> item) {
    while (!webRequest.expired()) co_await NextFrame();

    // The item may have been stopped while it waited for its turn.
    if (!item->isCancel) {
        const auto url = fmt::format("{0}/{1}/{2}.bytes", DataMgr::RuleData.mapDownloadUrl, item->season, item->uuid);
        const auto request = std::make_shared<HttpRequest>(url, DataCompresser::kDefaultLimit);
        // Nothing suspends between seeing the marker expired and setting it here, so two routines
        // can't both take the turn. It expires when the request goes out of scope at the end of
        // this block.
        webRequest = request;
        while (!request->IsDone()) co_await NextFrame();

        if (auto picture = request->Succeeded() ? Inflate(request->Body()) : std::nullopt) {
            item->dataBuff = std::move(*picture);
            PlayerGalleries::cacheMgr->SaveData(item->uuid, item->dataBuff);
        }
    }
    item->downloading = false;
    item->Deliver();
}

void GalleryItem::Deliver() {
    // The queue is emptied first, so a callback may call LoadImage or LoadStop without disturbing
    // the loop. If no atlas place is found, these callbacks are dropped.
    const auto callbacks = std::exchange(waiting, {});
    if (callbacks.empty() || !PlayerGalleries::cacheMgr->GetUV(uuid, dataBuff, uv)) return;
    for (const auto self = shared_from_this(); const OnImage& callback : callbacks) Call(callback, self, uv);
}
