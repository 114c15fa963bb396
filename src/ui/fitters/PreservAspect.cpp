/*
 * Centres the node and scales it by the larger of the two side ratios, so one side fits exactly
 * and the other may overhang.
 */
#include "ui/fitters/PreservAspect.h"

#include "engine/input/Screen.h"

REGISTER_COMPONENT(PreservAspect);

void PreservAspect::Arrange(int) {
    const Vec2 picture = source->GetSprite().Size();
    if (picture.x <= 0 || picture.y <= 0) return;

    const Vec2 screen = Screen::kCanvasSize;
    const Vec2 centre(0.5f);
    node->SetAnchors(centre, centre);
    node->SetPivot(centre);
    node->SetPosition({0, screen.y * (0.5f - Screen::safeArea.Center().y)});
    // A 100 x 50 picture on a 200 x 200 canvas has ratios 2 and 4, and becomes 400 x 200.
    node->SetSize(picture * std::max(screen.x / picture.x, screen.y / picture.y));
}
