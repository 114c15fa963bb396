// Finds what a player sees. A path is steps joined by "/", each anywhere below the one before: a node's name, or a
// label's "text" in quotes; [2] after a step takes its third match.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Node;

namespace drive {

// Shown, and with some part of it on the screen.
bool IsVisible(const Node& node);

Node* FindVisible(std::string_view path);
std::vector<Node*> VisibleNodes(const Node& top);  // the top node too, in tree order

// Whether a visible label at or below the node shows just the text: without colour and size tags, and with each run
// of spaces and line breaks read as one space.
bool ShowsText(const Node& node, std::string_view text);

// The visible nodes, indented, with their rectangles and texts.
std::string DescribeTree(const Node& top);

}  // namespace drive
