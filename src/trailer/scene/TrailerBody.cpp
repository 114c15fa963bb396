/*
 * Dresses the vehicle's parts in the sprites of the chosen colour and shifts them as the floor
 * grows. Colour and extension are independent: the first sets pictures and positions, the second
 * moves the halves and decides which middle parts are seen.
 */
#include "trailer/scene/TrailerBody.h"

#include "data/Define.h"
#include "data/trailer/BodyParts.h"
#include "data/trailer/TrailerUtility.h"
#include "trailer/room/RoomShell.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(TrailerBody);

namespace {

// The extensions in length that the body takes without its middle part, and without a second one.
constexpr int kWithoutCenter = 1;
constexpr int kWithoutCenterExtends = 6;

}  // namespace

void TrailerBody::SetCampingCarColor(int carIndex, int colorIndex, RoomShell& shell) {
    const bool isCamper = carIndex == 0;
    const auto sprites = isCamper ? IconMgr::GetCampingCarImg(colorIndex) : IconMgr::GetCaravanImg(colorIndex);
    const auto show = [&](Image& part, std::string_view name, Vec2 position) {
        const auto sprite = std::ranges::find(sprites, name, &Sprite::Name);
        // A part without a sprite of its name is emptied, so it can't keep the picture of the
        // previous vehicle.
        part.SetSprite(sprite == sprites.end() ? Sprite() : *sprite);
        part.UseSpritePivot();
        part.node->SetSize(part.GetSprite().Size() * Define::Trailer_Pixel_Ratio);
        part.node->SetPosition(position);
    };
    const BodyParts& positions = isCamper ? kCamperParts : kCaravanParts;
    show(*front, "front", positions.front);
    show(*center, "center", positions.center);
    show(*centerExtends, "center", positions.centerExtends);
    show(*back, "back", positions.back);
    show(*hook, "hook", positions.hook);

    // An index without an entry throws here, after the sprites have changed.
    const BodyPaint& paint = TRAILER_BORDER_COLOR.at(colorIndex);
    shell.SetBorderColor(paint.top, paint.right, paint.left);
}

void TrailerBody::UpdateTrailerPosition(Vec2i extension) {
    // The whole body moves by half the growth in y, which keeps it centred under the floor; the
    // back half takes all the growth in x. For {3, 2} these are the grid points {0, 1} and {3, 0}.
    node->SetPosition(TrailerUtility::GridPoint({0, extension.y * 0.5f}, AreaType::Floor));
    backHalf->SetPosition(TrailerUtility::GridPoint({extension.x, 0}, AreaType::Floor));
    // One middle part shows from an extension of 2, the second from 7.
    center->SetActive(extension.x > kWithoutCenter);
    centerExtends->SetActive(extension.x > kWithoutCenterExtends);
}

void TrailerBody::ReleaseSprites() {
    for (const auto* part : {&front, &center, &centerExtends, &back, &hook}) (*part)->SetSprite(Sprite());
}
