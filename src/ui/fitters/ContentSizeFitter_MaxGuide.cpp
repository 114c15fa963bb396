/*
 * Fills the inherited maxSize from the attributes and leaves the arranging to its base class.
 */
#include "ui/fitters/ContentSizeFitter_MaxGuide.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(ContentSizeFitter_MaxGuide);

void ContentSizeFitter_MaxGuide::Configure(Attributes& attributes) {
    attributes.Read("maxX", maxSize.x);
    attributes.Read("maxY", maxSize.y);
}
