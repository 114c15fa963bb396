// Adds an active, untransformed child at its parent's origin.
#pragma once

#include <string_view>

class Node;

class UItillity {
public:
    static Node* AddChild(Node* parent, std::string_view templatePath);
    static Node* AddChild(Node* parent, const Node* original);
};
