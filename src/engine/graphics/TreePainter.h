// Paints the graphics of a subtree: by sort order, and in tree order where that is equal.
#pragma once

class Node;
class Painter;

// The painter's transform is taken as that of the node's local space. Spaces below the node are left to their cameras.
void PaintTree(Node& node, Painter& painter);
