#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/Math.h"

class Routine;

// One player-made stage in a list. Its picture is not part of the list: it is fetched on demand, from the picture
// cache or else from the content server. Always held by a shared pointer.
class GalleryItem : public std::enable_shared_from_this<GalleryItem> {
public:
    using List = std::vector<std::shared_ptr<GalleryItem>>;
    using OnImage = std::function<void(const std::shared_ptr<GalleryItem>& item, Rect uv)>;

    enum class SortingType { Last, Like, Difficulty, Size };

    std::string uuid;
    std::string name;
    std::string userName;
    int like = 0;
    int season = 0;
    int rankIndex = -1;  // the place among its season's grand prix winners, from 0
    bool isPower = false;
    int difficulty = 0;
    int size = 0;
    int64_t registDate = 0;
    bool isPicture = false;  // made from a photo
    int report = 0;          // negative once the operator has withdrawn the stage
    bool isMyGallery = false;

    Bytes dataBuff;  // the picture; empty until it is loaded
    Rect uv;         // its place in the cache's atlas

    bool IsGrandprix() const { return rankIndex >= 0; }
    // The global stage number of a grand prix winner; 0 for any other.
    int StageTotalIdx() const;
    int MedalCount() const;

    // Calls back once the picture is in the atlas, which may be at once. An item tries to load only once, and a
    // failure is silent. Downloads take turns.
    void LoadImage(OnImage callback);
    // Also aborts the running download, whichever item it is for.
    void LoadStop();

    // The largest first. With `priority`, grand prix winners come before all others.
    static void Sort(List& items, SortingType type, bool priority);

private:
    static Routine Download(std::shared_ptr<GalleryItem> item);
    void Deliver();

    std::vector<OnImage> waiting;
    bool loading = false;  // the one attempt has been made
    bool downloading = false;
    bool isCancel = false;
};
