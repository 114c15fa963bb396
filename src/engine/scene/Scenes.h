// The root of the tree, the active scene below it, and the nodes that outlive scenes.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

class Scenes {
public:
    static Node& Root();    // as large as the canvas
    static Node& Active();  // once destroyed, followed by an empty one
    static const std::string& ActiveName();

    // At the start of the next frame, destroys the active scene and builds the template "scenes/<name>" in its place.
    static void Load(std::string name);
    static Event<const std::string&>& Loaded();  // after the new scene's OnCreate and OnEnable, before its OnStart

    // Moves the node out of its scene; it is drawn over the scenes that have the same sort order.
    static void KeepAcrossScenes(Node* node);

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    static void Open();
    static void Close();
    static void LoadPending();
    static void Update();
    static void LateUpdate();
    // A few hundred nodes, the oldest first. True once the last of a screen's worth of them is freed.
    static bool FreeDestroyed();
    static void FreeAllDestroyed();             // when the engine ends
    static size_t FreeDestroyed(size_t nodes);  // how many it freed
    static size_t FreeNext();

    static void Enlist(Component* component);
    static void Bury(std::unique_ptr<Node> node, size_t nodes);
};
