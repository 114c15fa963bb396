#pragma once

#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "data/FrameData.h"
#include "engine/core/Bytes.h"
#include "engine/graphics/Texture.h"

// The pictures of player-made stages: a folder that keeps each for a week after its last use, and one atlas of the
// thumbnails that were asked for most recently.
class StageDataCacheMgr {
public:
    static constexpr int spriteSize = 48;
    static constexpr int atlasWidth = 512;
    static constexpr int atlasHeight = 512;
    static constexpr int horCount = 10;
    static constexpr int rawCount = 10;
    static constexpr int saveAbleCount = horCount * rawCount;

    // The atlas, from Ready to Dispose.
    TexturePtr drawTexture;

    // A uuid comes from the server and becomes part of a path and of an address. One that is more than a plain name
    // has no file: it is neither read, written nor deleted.
    static bool IsValidUuid(std::string_view uuid);

    // Releases the atlas, and deletes the files whose week is over.
    void Renew();
    std::optional<std::filesystem::path> GetFilePathName(const std::string& uuid) const;
    bool IsHaveStageData(const std::string& uuid) const;
    std::optional<Bytes> ReadData(const std::string& uuid) const;
    void SaveData(const std::string& uuid, ByteView bytes) const;
    void DeleteStageDataFile(const std::string& uuid) const;

    void Ready();
    void Dispose();
    // The picture's place in the atlas, where it is drawn if need be. False without an atlas, and for bytes that are
    // not a picture of at most a slot's size.
    bool GetUV(const std::string& uuid, ByteView bytes, Rect& uv);

private:
    struct UVInfo {
        int uvIdx = 0;
        std::string uuid;
        Rect uv;
    };

    std::optional<FrameDataReader::Image> LoadColor(ByteView bytes);
    void DrawStage(UVInfo& slot, const FrameDataReader::Image& image) const;

    std::list<UVInfo> useAbleUVInfos;
    std::list<UVInfo> usingUVInfos;  // the least recently used first
    FrameDataReader frameDataReader;
};
