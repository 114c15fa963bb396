#include "engine/widgets/layout/LayoutElement.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Configure(Attributes& attributes) {
    attributes.Read("minSize", min);
    attributes.Read("preferredSize", preferred);
    attributes.Read("flex", flex);
    attributes.Read("ignoreLayout", ignoreLayout);
}

void LayoutElement::SetPreferred(Vec2 size) {
    preferred = size;
    node->NotifyContentChanged();
}
