/*
 * Tries the atlas code from end to end: a generator names the pictures, GenerateAtlas bakes them,
 * and the first atlas is read back and shown. The reading relies on the awaited bake having
 * finished. The log gets the reading time, a hash and the result of the comparison with the
 * built-in list.
 */
#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/scene/Child.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "foundation/RenderToPng.h"
#include "foundation/TavikConverter.h"

namespace {

constexpr int kEmoticons = 10;
constexpr int kPictures = 119;

// Whether the atlases hold every item of the built-in list "yanInfo", if there is one.
bool HasListedItems(const std::string& pathName) {
    std::vector<AtlasItem> listed;
    // Without the list, listed stays empty and the answer is true.
    if (const auto bytes = Resources::Read("yanInfo")) TavikConverter::Deserialize(*bytes, listed);
    AtlasInfo info;
    // Atlases are numbered from 0 without gaps; the first number that cannot be read ends the
    // loop.
    for (int number = 0; RenderToPng::ReadAtlasInfo(fmt::format("{}_{}", pathName, number), info); ++number) {
        // Removes every equal entry, so one atlas item covers duplicates in the list.
        for (const AtlasItem& item : info.items) std::erase(listed, item);
    }
    return listed.empty();
}

// For development scenes: bakes the emoticons into atlases, and shows the first atlas and its first sprite.
class TestPngMake : public Component {
    void OnStart() override { Start(BakeAndShow()); }

    Routine BakeAndShow() {
        const std::string pathName = Storage::DataFolder() / "test";
        // Hands out one name a call and ends the series with nullopt after kPictures names. The
        // names repeat in a cycle: call 1 gives emoticon/2, call 9 emoticon/10, call 10
        // emoticon/1.
        const auto nextEmoticon = [counter = 0]() mutable -> std::optional<std::string> {
            if (++counter > kPictures) return std::nullopt;
            return fmt::format("emoticon/{}", counter % kEmoticons + 1);
        };
        co_await RenderToPng::GenerateAtlas({pathName, nextEmoticon, 1.28f, Vec2i(128), Vec2i(1024)});

        const int64_t startMs = Time::SteadyMs();
        const RTPAtlas atlas = RenderToPng::ReadAtlas(pathName + "_0");
        icon->SetSprite(atlas.sprites.at(0));
        image->texture = atlas.texture2d;
        // The time includes setting the sprite and the texture, not the baking.
        Log::Info("Read the atlas in {} s", static_cast<double>(Time::SteadyMs() - startMs) / 1000);
        Log::Info("{}", RenderToPng::HashOf("emoticon/1"));
        Log::Info("Every listed item is there: {}", HasListedItems(pathName));
    }

    Child<RawImage> image{this, "image"};
    Child<Image> icon{this, "icon"};
};

REGISTER_COMPONENT(TestPngMake);

}  // namespace
