// Steps that play in a trailer's room, whose objects are no nodes of the canvas, and check what stands in it.
#include "data/trailer/TrailerUtility.h"
#include "engine/graphics/Renderer.h"
#include "local_servers/trailer/Trailers.h"
#include "state/UserInfo.h"
#include "tools/drive/ServerStep.h"
#include "tools/drive/Session.h"
#include "trailer/TrailerManager.h"
#include "trailer/placing/Placement.h"
#include "trailer/placing/SavedLayout.h"
#include "trailer/scene/TrailerCamera.h"

namespace drive {
namespace {

TrailerManager& ManagerOf(Session& session) {
    return *session.See("trailerManager").Get<TrailerManager>();
}

// The placed yarn is kept apart from the place list, so it is added here for the lookups and the
// count. The pointers belong to the room.
std::vector<const GridObject*> ObjectsOf(const Trailer& room) {
    std::vector<const GridObject*> objects(room.GetPlaceList().begin(), room.GetPlaceList().end());
    if (room.placeYarn->IsPlace()) objects.push_back(room.placeYarn);
    return objects;
}

const GridObject& Find(const Trailer& room, int64_t id) {
    const auto objects = ObjectsOf(room);
    const auto found = std::ranges::find(objects, id, &GridObject::ID);
    if (found == objects.end()) throw Failure(fmt::format("{} is not in the room", id));
    return **found;
}

// Gives the text that `stands` compares, such as "floor 3 4 turned". The names are indexed by the
// number of the AreaType, so their order must follow that enum, and at() throws for a number past
// the end. A turn is left out for objects on a wall.
std::string Describe(const GridObject& object) {
    constexpr std::array kAreas{"rug", "floor", "top", "left", "right"};
    const bool isTurned = object.IsRotation() && !TrailerUtility::IsWall(object.placeArea);
    return fmt::format("{} {} {}{}", kAreas.at(static_cast<size_t>(object.placeArea)), object.origin.x, object.origin.y,
                       isTurned ? " turned" : "");
}

void Expect(const std::string& what, const std::string& expected, const std::string& actual) {
    if (expected != actual) throw Failure(fmt::format("{} is \"{}\", not \"{}\"", what, actual, expected));
}

// Low on its picture, where nothing that stands on it is in the way, and where the press hits the object wherever it
// lands on the point of the desktop that the pointer stands on.
Vec2 GripOf(const TrailerManager& manager, const GridObject& object) {
    constexpr Vec2 kLow(0.5f, 0.35f);
    constexpr int kSteps = 20;
    const TrailerCamera& camera = *manager.mCamera;
    // With 2 pixels to a point and 4 to a unit this is 0.25 units.
    const float reach = 0.5f * Renderer::PixelsPerPoint() / Renderer::PixelsPerUnit();  // half a point, on the canvas
    const auto holds = [&](Vec2 point) {
        const Vec2 middle = camera.WorldToCanvas(point);
        // The middle and the four corners of a square one point wide must all pick this very
        // object, so that rounding the pointer to a whole point cannot land on a neighbour.
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(0)}) {
            if (manager.placement->Pick(camera.CanvasToWorld(middle + corner * reach)) != &object) return false;
        }
        return true;
    };
    std::vector<Vec2> places;
    // Tries 19 by 19 places, at fractions from 0.05 to 0.95, which leaves out the edges of the
    // bounds.
    for (int x = 1; x < kSteps; ++x) {
        for (int y = 1; y < kSteps; ++y) places.emplace_back(Vec2(x, y) / static_cast<float>(kSteps));
    }
    // kLow is itself on the grid, at 10/20 and 7/20. The sort is stable, so places at equal
    // distance keep their order and the same room gives the same grip.
    std::ranges::stable_sort(places, {}, [&](Vec2 place) { return glm::distance(place, kLow); });  // kLow first
    const Rect bounds = object.Bounds();
    const auto held = std::ranges::find_if(places, [&](Vec2 place) { return holds(bounds.At(place)); });
    // Where no place holds, kLow is used all the same, and `pick` then finds out from the
    // selection whether the tap worked.
    return bounds.At(held == places.end() ? kLow : *held);
}

const Step kPick("pick", [](Session& session, Arguments& arguments) {
    session.Reach("placeMenu/saveBtn");
    TrailerManager& manager = ManagerOf(session);
    const GridObject& object = Find(*manager.currentTrailer, arguments.Integer());
    session.TapAt(manager.mCamera->WorldToCanvas(GripOf(manager, object)));
    if (manager.placement->GetSelectObject() != &object) throw Failure("the tap did not select it");
});

// Moves the object that an earlier `pick` left selected, so that its origin comes to the given
// cell.
const Step kCarry("carry", [](Session& session, Arguments& arguments) {
    session.Reach("placeInterface/revertBtn");
    TrailerManager& manager = ManagerOf(session);
    const GridObject& object = *manager.placement->GetSelectObject();
    const AreaType wall = object.IsRotation() ? AreaType::RightWall : AreaType::LeftWall;
    // What belongs on a wall is measured along the wall that its rotation names, and anything else
    // along the floor.
    const AreaType area = object.TargetTile() == TileKinds::Wall ? wall : AreaType::Floor;
    // A way in cells, turned into one in the world. From 3 4 to 5 4 the cells passed on are 2.5
    // and 0.5, the difference plus half a cell on both axes.
    const Vec2 way = TrailerUtility::GridPoint(arguments.Point() - Vec2(object.origin) + 0.5f, area);
    const Vec2 grip = GripOf(manager, object);
    session.Drag(manager.mCamera->WorldToCanvas(grip), manager.mCamera->WorldToCanvas(grip + way), 2);
});

const Step kStands("stands", [](Session& session, Arguments& arguments) {
    const GridObject& object = Find(*ManagerOf(session).currentTrailer, arguments.Integer());
    Expect("its place", arguments.Text(), Describe(object));
});

// Takes the object in front first, then the one behind. Equal sort orders fail too.
const Step kCovers("covers", [](Session& session, Arguments& arguments) {
    const Trailer& room = *ManagerOf(session).currentTrailer;
    const GridObject& front = Find(room, arguments.Integer());
    if (front.node->sortOrder <= Find(room, arguments.Integer()).node->sortOrder) throw Failure("it is drawn behind");
});

const Step kRoomHolds("room-holds", [](Session& session, Arguments& arguments) {
    const size_t count = ObjectsOf(*ManagerOf(session).currentTrailer).size();
    // Compared as text, so "03" does not match 3 objects.
    Expect("the number of objects", arguments.Text(), std::to_string(count));
});

// Holds the client's own books to one rule: a piece is either free once or placed in one trailer,
// and its posx says storage exactly when it is free. A piece both free and placed adds up to 2 and
// fails, and so does one found nowhere, at 0.
void CheckEachPieceIsInOnePlace() {
    for (const auto& [uuid, info] : UserInfo::furnitureInfoDic) {
        const auto free = std::ranges::count(UserInfo::UUIDToUserFurnitureData(uuid)->waituuids, uuid);
        const auto placed = std::ranges::count_if(UserInfo::userTrailerSystemData.trailerDataList,
                                                  [&info](const auto& car) { return car->IsPlaced(info.uuid()); });
        if (free + placed != 1 || (free == 1) != (info.posx() == FurniturePosition::kInStorage)) {
            throw Failure(fmt::format("a piece {} is free {} times, placed {} times, and has the code {}", info.id(),
                                      free, placed, info.posx()));
        }
    }
}

const ServerStep kLayoutsAgree("layouts-agree", [](const servers::Account& account, Arguments&) {
    CheckEachPieceIsInOnePlace();
    const auto textOf = [](TrailerLayout layout) {
        // The two sides may list the same pieces in different orders. The layout is taken by
        // value, so sorting leaves the caller's alone.
        std::ranges::sort(layout.pieces, {}, &TrailerLayout::Piece::uuid);
        return TrailerLayout::ToText({layout});
    };
    for (const auto& car : UserInfo::userTrailerSystemData.trailerDataList) {
        Expect("the client's layout", textOf(servers::Trailers::LayoutOf(account, car->carIndex)),
               textOf(SavedLayout::Read(*car)));
    }
});

}  // namespace
}  // namespace drive
