/*
 * Fills the room's one yarn object with the figure of a given yarn, or empties it again.
 */
#include "trailer/room/TrailerYarn.h"

#include "data/Define.h"
#include "ui/IconMgr.h"
#include "ui/widgets/YarnAvatar.h"

REGISTER_COMPONENT(TrailerYarn);

namespace {

constexpr Vec2i kFootprint{2, 2};
constexpr Vec2 kOffset{0, 8};  // the middle of that footprint

}  // namespace

void TrailerYarn::ApplyData(const YarnData& data) {
    // Only the pointer is kept, so the data must outlive it; ID() reads from it and gives 0 after
    // Clear.
    applyData = &data;
    objectSize = kFootprint;
    offset = kOffset;
    figure->DestroyChildren();
    yarnSkeleton = IconMgr::GetYarnAvatar(data.id, figure)->skeleton.Get();
    Init();
    SetActive(true);
}

void TrailerYarn::PlayEmoticon(int index) {
    if (yarnSkeleton) yarnSkeleton->PlayThenLoop(fmt::format("emoticon_{0}", index), Define::yarn_ani_base);
}

void TrailerYarn::Clear() {
    GridObject::Clear();
    origin = Vec2i(-1);
    applyData = nullptr;
    figure->DestroyChildren();
}
