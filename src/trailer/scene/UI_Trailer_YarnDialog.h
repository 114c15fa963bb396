// The speech bubble of the yarn in a trailer. Its tween shows it, holds it and hides it.
// Attributes: offset, and zoomOffset, of which more is added the further out the camera is.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/Label.h"
#include "trailer/scene/UIFollowObject.h"

class UI_Trailer_YarnDialog : public UIFollowObject {
public:
    void PlayDialog(std::string text, Action onEnd);
    void StopDialog() { dialogTween->SetActive(false); }

private:
    void Configure(Attributes& attributes) override;
    Vec2 CanvasOffset() const override;

    Child<Tween> dialogTween{this, "dialogObj"};
    Child<Label> dialogText{this, "dialogText"};
    Vec2 offset{0};
    Vec2 zoomOffset{0};
};
