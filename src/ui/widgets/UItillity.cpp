/*
 * Creates the child from a template or by cloning a node; both ways end in Settle, which overrides
 * the position, rotation, scale and active state of the source.
 */
#include "ui/widgets/UItillity.h"

#include "engine/scene/Templates.h"

namespace {

Node* Settle(Node* child) {
    child->SetLocalPosition(Vec2(0));
    child->SetRotation(0);
    child->SetScale(1.f);
    child->SetActive(true);
    return child;
}

}  // namespace

Node* UItillity::AddChild(Node* parent, std::string_view templatePath) {
    return Settle(Templates::Instantiate(templatePath, parent));
}

Node* UItillity::AddChild(Node* parent, const Node* original) {
    return Settle(original->Clone(parent));
}
