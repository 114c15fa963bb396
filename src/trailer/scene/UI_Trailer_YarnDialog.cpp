/*
 * Fits a speech bubble to its text and plays its tween, while the inherited late update keeps it
 * over the target.
 */
#include "trailer/scene/UI_Trailer_YarnDialog.h"

#include "trailer/scene/TrailerCamera.h"

REGISTER_COMPONENT(UI_Trailer_YarnDialog);

namespace {

// Both sides together: a node 600 wide leaves 544 for the words.
constexpr Vec2 kPadding{56, 36};

}  // namespace

void UI_Trailer_YarnDialog::Configure(Attributes& attributes) {
    UIFollowObject::Configure(attributes);
    attributes.Read("offset", offset);
    attributes.Read("zoomOffset", zoomOffset);
}

Vec2 UI_Trailer_YarnDialog::CanvasOffset() const {
    const float size = targetCamera->orthographicSize;
    // Halfway between the two zoom factors, a zoomOffset of 40 adds 20.
    return offset + zoomOffset * InverseLerp(TrailerCamera::kMinZoomFactor, TrailerCamera::kMaxZoomFactor, size);
}

void UI_Trailer_YarnDialog::PlayDialog(std::string text, Action onEnd) {
    // Set before the bubble is sized, since the size is measured from this text.
    dialogText->SetText(std::move(text));
    // No larger than its words need, so that it hides little of the room.
    dialogTween->node->SetSize(dialogText->SnugSize(node->Size().x - kPadding.x) + kPadding);
    dialogTween->SetActive(true);
    dialogTween->Restart(std::move(onEnd));
}
