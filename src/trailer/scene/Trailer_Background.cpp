/*
 * Swaps a background's picture and the rig drawn over it, and rebuilds the rig when its template
 * name changes. The panel variant compares the rig before and after the base call to decide
 * whether to start an animation.
 */
#include "trailer/scene/Trailer_Background.h"

#include "engine/scene/Templates.h"
#include "engine/time/Timers.h"

REGISTER_COMPONENT(Trailer_Background);
REGISTER_COMPONENT(Panel_Trailer_Background);

void Trailer_Background::SetBackground(const Sprite& picture, const std::string& skeleton) {
    spriteRenderer->SetSprite(picture);
    // The new name is stored here and the old one compared, so asking again for the name already
    // shown changes the picture and leaves the rig running.
    if (std::exchange(skeletonData, skeleton) == skeleton) return;
    if (skeletonAnimation) skeletonAnimation->node->Destroy();
    if (!skeleton.empty()) skeletonAnimation = Templates::Instantiate<Rig>(skeleton, node);
}

void Trailer_Background::SetBackground(const Trailer_Background& other) {
    SetBackground(other.spriteRenderer->GetSprite(), other.skeletonData);
    spriteRenderer->material = other.spriteRenderer->material;
}

void Panel_Trailer_Background::SetBackground(const Sprite& picture, const std::string& skeleton) {
    const Ref<Rig> before = skeletonAnimation;
    Trailer_Background::SetBackground(picture, skeleton);
    Rig* figure = skeletonAnimation;
    // An unchanged name keeps the same rig, whose animation must not start over.
    if (figure && figure != before) Timers::NextFrame(figure, [figure] { figure->SetAnimation("animation", true); });
}
