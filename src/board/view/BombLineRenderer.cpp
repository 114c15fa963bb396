/*
 * Puts child i of n at i/n of the way, so the first sits on start and the last stops short of end.
 */
#include "board/view/BombLineRenderer.h"

REGISTER_COMPONENT(BombLineRenderer);

void BombLineRenderer::SetLinePostion(Vec2 start, Vec2 end) {
    const int count = node->ChildCount();
    for (int i = 0; i < count; ++i) node->ChildAt(i)->SetWorldPosition(Lerp(start, end, static_cast<float>(i) / count));
}
