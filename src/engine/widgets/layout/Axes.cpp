#include "engine/widgets/layout/Axes.h"

#include "engine/scene/Attributes.h"

namespace {

void Read(Axes& axes, const Attributes& attributes, std::string_view name, std::string_view x, std::string_view y) {
    attributes.Read(name, axes, {{x, {true, false}}, {y, {false, true}}, {"both", {true, true}}, {"none", {}}});
}

}  // namespace

void Axes::ReadSizes(const Attributes& attributes, std::string_view name) {
    Read(*this, attributes, name, "width", "height");
}

void Axes::ReadDirections(const Attributes& attributes, std::string_view name) {
    Read(*this, attributes, name, "horizontal", "vertical");
}
