// "album N": the game's album holds that many pictures, each a PNG of the screen's size and unlike the others.
#include "engine/graphics/Bitmap.h"
#include "engine/input/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace drive {
namespace {

const Step kAlbum("album", [](Session&, Arguments& arguments) {
    std::vector<Bitmap> pictures;
    std::error_code noAlbum;
    for (const auto& file : std::filesystem::directory_iterator(Storage::PicturesFolder() / "Tasselkin", noAlbum)) {
        const std::string name = file.path().filename();
        const std::optional<Bitmap> picture = Bitmap::Decode(Files::Read(file.path()).value_or(Bytes()));
        if (!picture || picture->Size() != Screen::resolution) throw Failure(name + " is no picture of the screen");
        if (std::ranges::count(pictures, *picture) > 0) throw Failure(name + " is the same as another");
        pictures.push_back(*picture);
    }
    if (std::ssize(pictures) != arguments.Integer()) throw Failure(fmt::format("it holds {}", pictures.size()));
});

}  // namespace
}  // namespace drive
