#include "engine/widgets/layout/ContentFitter.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(ContentFitter);

void ContentFitter::Configure(Attributes& attributes) {
    fit.ReadSizes(attributes, "fit");
    attributes.Read("maxSize", maxSize);
}

void ContentFitter::Arrange(int axis) {
    if (!fit[axis]) return;
    const float preferred = Layout::PreferredSize(*node, axis);
    Layout::SetSize(*node, axis, maxSize[axis] > 0 ? std::min(preferred, maxSize[axis]) : preferred);
}
