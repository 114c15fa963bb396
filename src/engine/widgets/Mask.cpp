/*
 * Makes its node clip from creation on, and paints the image only if show is set.
 */
#include "engine/widgets/Mask.h"

REGISTER_COMPONENT(Mask);

void Mask::Configure(Attributes& attributes) {
    Image::Configure(attributes);
    attributes.Read("show", show);
}

void Mask::OnCreate() {
    node->clips = true;
}

void Mask::Paint(Painter& painter) {
    if (show) Image::Paint(painter);
}
