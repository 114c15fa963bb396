// A developer's tool: photographs templates one by one, packs the pictures into grid atlases, and reads those back.
// An atlas file is the length of its description, the description as MS-NRBF, and a PNG image.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/time/Routine.h"
#include "foundation/Record.h"

class Node;

struct AtlasItem {
    std::string name;
    int hashCode = 0;
    bool operator==(const AtlasItem&) const = default;
    RECORD("AtlasItem", name, hashCode)
};

struct AtlasInfo {
    int sourceWidth = 0;  // of one cell
    int sourceHeight = 0;
    int targetWidth = 0;  // of the atlas
    int targetHeight = 0;
    int textureBuffSize = 0;
    std::vector<AtlasItem> items;
    RECORD("AtlasInfo", sourceWidth, sourceHeight, targetWidth, targetHeight, textureBuffSize, items)

    int Capacity() const;
    // Cells are numbered row by row from the bottom left.
    PixelRect Cell(int index) const;
};

struct RTPAtlas {
    AtlasInfo atlasInfo;
    TexturePtr texture2d;
    std::vector<Sprite> sprites;  // one for each item

    void Dispose() { *this = {}; }
};

enum class ImageFilterMode { Nearest, Biliner, Average };

class RenderToPng {
public:
    static constexpr const char* fileExtension = ".atlas";

    struct Request {
        std::string pathName;                              // "_0", "_1", ... and the extension are added
        std::function<std::optional<std::string>()> next;  // the path of the next template; none after the last
        float orthographicSize = 1;                        // half the height of the view, in hundreds of canvas units
        Vec2i sourceSize{0};
        Vec2i targetSize{0};
        std::function<Vec2(const Node&)> place;  // an offset for each instance; may be empty
    };

    static Routine GenerateAtlas(Request request);

    // Paths are without the extension. This gives the PNG; none, with an empty description, when the file is missing.
    static std::optional<Bytes> ReadAtlasInfo(const std::string& path, AtlasInfo& info);
    // Throws std::runtime_error when the file is missing or damaged.
    static RTPAtlas ReadAtlas(const std::string& path);

    static Bitmap ResizeTexture(const Bitmap& source, ImageFilterMode filter, float scale);
    static int HashOf(const std::string& templatePath);
};
