// Backgrounds that are a picture with an animated figure over it.
#pragma once

#include <string>

#include "engine/animation/Rig.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Image.h"

class Trailer_Background : public Component {
public:
    // The figure is the template of a Rig, or empty for none.
    virtual void SetBackground(const Sprite& picture, const std::string& skeleton);
    void SetBackground(const Trailer_Background& other);

protected:
    Ref<Rig> skeletonAnimation;

private:
    Child<Image> spriteRenderer{this, "picture"};
    std::string skeletonData;
};

// Also starts a new figure's animation.
class Panel_Trailer_Background : public Trailer_Background {
public:
    void SetBackground(const Sprite& picture, const std::string& skeleton) override;
    using Trailer_Background::SetBackground;
};
