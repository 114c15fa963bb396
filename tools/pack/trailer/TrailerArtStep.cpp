// Draws the furniture of the table, the bare room and the trailers' bodies from the models of content/trailer.
#include "data/Define.h"
#include "data/trailer/BodyParts.h"
#include "data/trailer/TrailerUtility.h"
#include "tools/pack/art/Artist.h"
#include "tools/pack/art/SheetFile.h"
#include "tools/pack/tables/ContentFiles.h"
#include "tools/pack/trailer/IsoModels.h"

namespace pack {
namespace {

constexpr float kUnitsPerTile = 1 / Define::Trailer_Pixel_Ratio;
// Pixels a unit: furniture is looked at more closely than the vehicle.
constexpr int kFurnitureScale = 6;
constexpr int kBodyScale = 4;
constexpr int kIconSize = 112;
constexpr int kWholeVehicleSize = 300;
constexpr Vec2 kDefaultTile{4, 4};
// The planes x = 0, y = 0 and z = 0. Skin relies on level 0, as it uses lifted points as offsets.
constexpr IsoCanvas::Plane kLeftWall{0};
constexpr IsoCanvas::Plane kRightWall{1};
constexpr IsoCanvas::Plane kFloor{2};
constexpr Color kShadow = Color::Rgb(0x5A3D31).WithAlpha(0.13f);

// Turns models into named pictures. Body and Whole write the colour "paint" into the shared models
// before they draw, and it stays there until the next such call.
class TrailerArt {
public:
    explicit TrailerArt(const std::filesystem::path& content) : artist(content), models(content) {}

    // Adds an icon and then the sprite for the room: a pinned picture, or for a skin a tile, with
    // a second one for the right wall if it hangs on walls.
    void AddFurniture(const FurnitureData& data, std::vector<Picture>& sheet) {
        const std::string id = std::to_string(data.id);
        const std::string name = Define::Furniture_Sprite_Name + id;
        const Vec2 size(data.size.x, data.size.y);
        const bool isOnWall = data.tileType == TileKinds::Wall;
        const IsoCanvas::Plane plane = isOnWall ? kLeftWall : kFloor;

        IsoCanvas canvas;
        if (data.gridType == GridType::FloorNormal) {
            // Has to be the first thing drawn, so that the furniture covers it. It also widens the
            // canvas's bounds, and with them the icon and the sprite.
            canvas.Fill(kFloor, IsoCanvas::RoundedRect({Vec2(0), size}, 0.6f), {kShadow});
        }
        models.Draw(id, canvas, plane);
        sheet.push_back(Draw(Define::Furniture_IconSprite_Name + id, canvas, canvas.Bounds(),
                             {{"size", std::to_string(kIconSize)}}));

        if (TrailerUtility::IsSkin(data.gridType)) {
            // Drawn anew, because the canvas above holds a single copy without its neighbours.
            sheet.push_back(Skin(name, id, plane, size));
            if (isOnWall) sheet.push_back(Skin(Define::Furniture_RightWallSprite_Name + id, id, kRightWall, size));
        } else {
            // On a wall the pivot is the plane's origin, on the floor the corner of the footprint
            // nearest to the viewer: a size of 2 by 1 gives (1, -1.5).
            sheet.push_back(Pinned(name, canvas, isOnWall ? Vec2(0) : IsoCanvas::Project({size, 0}), kFurnitureScale));
        }
    }

    std::vector<Picture> BareRoom() {
        return {Skin("default_floor", "default_floor", kFloor, kDefaultTile),
                Skin("default_leftwall", "default_wall", kLeftWall, kDefaultTile),
                Skin("default_rightwall", "default_wall", kRightWall, kDefaultTile)};
    }

    std::vector<Picture> Body(const std::string& vehicle, const BodyParts& pins, const BodyPaint& paint) {
        // ColorOf looks the name up at drawing time, so one set of models serves every paint.
        models.colors["paint"] = paint.left.ToHex();
        const auto part = [&](const std::string& name, Vec2 pin) {
            // A canvas for each part keeps its bounds, and so its picture, free of the other
            // parts; the pins tell where they meet.
            IsoCanvas canvas;
            models.Draw(vehicle + "_" + name, canvas);
            return Pinned(name, canvas, pin, kBodyScale);
        };
        return {part("front", pins.front), part("center", pins.center), part("back", pins.back),
                part("hook", pins.hook)};
    }

    Picture Whole(const std::string& vehicle, size_t color) {
        // `at` throws for an index beyond the table. Body gets its paint from the caller instead.
        models.colors["paint"] = TRAILER_BORDER_COLOR.at(color).left.ToHex();
        IsoCanvas canvas;
        models.Draw(vehicle + "_whole", canvas);
        return Draw(fmt::format("{}_{}", vehicle, color), canvas, canvas.Bounds(),
                    {{"size", std::to_string(kWholeVehicleSize)}});
    }

private:
    Picture Draw(const std::string& name, const IsoCanvas& canvas, const Rect& view, const Options& options) {
        Picture picture = artist.DrawSvg(canvas.ToSvg(view, kUnitsPerTile), options);
        picture.name = name;
        return picture;
    }

    // Its pivot is that point of the room.
    Picture Pinned(const std::string& name, const IsoCanvas& canvas, Vec2 pin, int scale) {
        const Rect view = canvas.Bounds();
        Picture picture = Draw(name, canvas, view, {{"scale", std::to_string(scale)}});
        // A fraction of the view, counted from its minimum: with a view from (-1, -2) to (3, 0),
        // the pin (0, -1) becomes (0.25, 0.5). A pin outside the view gives values below 0 or
        // above 1.
        picture.shape.pivot = (pin - view.min) / view.Size();
        return picture;
    }

    // The bounding box of one tile, with the pattern going on around it.
    Picture Skin(const std::string& name, const std::string& model, IsoCanvas::Plane plane, Vec2 size) {
        // The tile and its eight neighbours. They fill the corners of the picture outside the
        // tile's slanted outline, and whatever crosses an edge comes in again from the other side.
        std::vector<Vec3> copies;
        for (const float u : {-1.f, 0.f, 1.f}) {
            for (const float v : {-1.f, 0.f, 1.f}) copies.push_back(plane.Lift(size * Vec2(u, v)));
        }
        IsoCanvas canvas;
        models.Draw(model, canvas, plane, copies);

        Rect view;
        // The fourth corner is the plane's origin, which projects to (0, 0). A floor tile of 4 by
        // 4 adds (0, -4), (4, -2) and (-4, -2).
        for (const Vec2 corner : {size, Vec2(size.x, 0), Vec2(0, size.y)}) {
            const Vec2 point = IsoCanvas::Project(plane.Lift(corner));
            view = view.Union({point, point});
        }
        return Draw(name, canvas, view, {{"scale", std::to_string(kFurnitureScale)}});
    }

    Artist artist;
    IsoModels models;
};

void PackTrailerArt(const Folders& folders) {
    TrailerArt art(folders.content);
    // Gathered before anything is written, since the rows of a set needn't stand together in the
    // table and a sheet is written whole.
    std::map<int, std::vector<Picture>> sets;
    for (const auto& data : ReadJson<std::vector<FurnitureData>>(folders.content / "tables/data_furniture.json")) {
        art.AddFurniture(data, sets[data.setId]);
    }
    for (const auto& [setId, pictures] : sets) {
        WriteSheet(folders.resources, fmt::format("img_furniture/ic_furniture_{}", setId), pictures);
    }
    WriteSheet(folders.resources, "Image/default_furniture", art.BareRoom());

    // Whole vehicles of all colours share one sheet, while the bodies get a sheet for each vehicle
    // and colour.
    std::vector<Picture> vehicles;
    for (size_t color = 0; color < TRAILER_BORDER_COLOR.size(); ++color) {
        for (const char* vehicle : {"camper", "caravan"}) vehicles.push_back(art.Whole(vehicle, color));
        WriteSheet(folders.resources, fmt::format("img_campingcar/ic_campingcar_{}", color),
                   art.Body("camper", kCamperParts, TRAILER_BORDER_COLOR[color]));
        WriteSheet(folders.resources, fmt::format("img_caravan/ic_caravan_{}", color),
                   art.Body("caravan", kCaravanParts, TRAILER_BORDER_COLOR[color]));
    }
    WriteSheet(folders.resources, "trailer_vehicles", vehicles);
}

// Constructed during static initialisation, which hands the step's name and function to PackStep
// without a call from elsewhere.
const PackStep step("trailer-art", PackTrailerArt);

}  // namespace
}  // namespace pack
