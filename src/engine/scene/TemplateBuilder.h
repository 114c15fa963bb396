// Builds the nodes of a blueprint, binds their Child members, and puts them into the tree.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Blueprint.h"

class Binding;
class Component;
class Node;

class TemplateBuilder {
public:
    // A clone passes its original, whose active flag it takes and from where it looks for nodes outside itself.
    static Node* Instantiate(const std::shared_ptr<const Blueprint>& blueprint, Node& parent,
                             const Node* original = nullptr);

    // Builds the nodes ahead of their first use, as BuildDetached does, so that nothing of them runs yet: the next
    // Instantiate of the blueprint that is no clone takes them and runs their hooks. Throws what BuildDetached throws.
    static void Prebuild(const std::shared_ptr<const Blueprint>& blueprint);
    static void ForgetPrebuilt();

    // Configured and bound, but no hook has run.
    static std::unique_ptr<Node> BuildDetached(const std::shared_ptr<const Blueprint>& blueprint,
                                               const Node* original = nullptr);

private:
    static Node* Adopt(std::unique_ptr<Node> built, Node& parent, const Node* original);
    static std::unique_ptr<Node> Build(const std::shared_ptr<const Blueprint>& blueprint, Node* parent);
    static void Bind(Binding& binding, Node& owner, const Node* original);
    static void CollectComponents(Node& node, std::vector<Component*>& list);
};
