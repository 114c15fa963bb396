#include "engine/scene/Scenes.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>

#include "engine/input/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace {

std::unique_ptr<Node> root;
Ref<Node> active;
std::string activeName;
std::optional<std::string> pending;
std::vector<Component*> turns;                 // the components that may want OnStart, OnUpdate or OnLateUpdate
std::vector<std::unique_ptr<Node>> destroyed;  // in this frame, so their components may still be in the turns
std::deque<std::unique_ptr<Node>> waiting;     // out of the turns, to be freed in the order they were destroyed
size_t unfreed = 0;                            // the nodes of both

// Closing a large screen frees a few thousand nodes, at one to two microseconds each on a worn heap: spread over
// frames, that is a few tenths of a millisecond in each, and a small tree still goes in the frame that destroyed it.
// Where more is destroyed frame after frame, an eighth of what waits goes in each, so that it never piles up.
constexpr size_t kNodesFreedPerFrame = 250;
constexpr size_t kShareFreedPerFrame = 8;
// More than a frame's worth: what a screen leaves as it closes, not a popup's row.
constexpr size_t kScreensNodes = 2 * kNodesFreedPerFrame;
size_t freedSinceAllWere = 0;

// The way down into the oldest waiting tree, each node with the index of its next child to free.
std::vector<std::pair<Node*, size_t>> freeing;

// A scene's nodes hang in a holder, so that it is already the active scene while they are created.
void MakeEmptyScene() {
    active = root->AddChild("Scene");
    active->FillParent();
    active->SetAsFirstSibling();
}

}  // namespace

Node& Scenes::Root() {
    if (!root) throw std::logic_error("there is no engine");
    return *root;
}

// A scene that a node has destroyed is followed by an empty one, so that what comes next has a place to go.
Node& Scenes::Active() {
    if (!active && root && !root->dying) MakeEmptyScene();
    return *active;
}

const std::string& Scenes::ActiveName() {
    return activeName;
}

void Scenes::Load(std::string name) {
    pending = std::move(name);
}

Event<const std::string&>& Scenes::Loaded() {
    static Event<const std::string&> event;
    return event;
}

void Scenes::KeepAcrossScenes(Node* node) {
    node->SetParent(&Root());
}

void Scenes::Open() {
    if (root) throw std::logic_error("there is an engine already");
    root = std::make_unique<Node>("Root");
    root->isRoot = true;
    root->SetSize(Screen::kCanvasSize);
    root->RefreshActive();
    MakeEmptyScene();
}

void Scenes::Close() {
    if (active) active->Destroy();  // first, as it leans on what is kept across scenes
    size_t nodes = 0;
    root->Visit([&](Node&) { ++nodes; });
    root->Destroy();
    Bury(std::move(root), nodes);
    activeName.clear();
    pending.reset();
}

void Scenes::LoadPending() {
    if (!pending) return;
    if (active) active->Destroy();
    activeName = *std::exchange(pending, std::nullopt);
    MakeEmptyScene();
    Guarded([] { Templates::Instantiate("scenes/" + activeName); });
    Loaded().Raise(activeName);
}

void Scenes::Enlist(Component* component) {
    if (!std::exchange(component->listed, true)) turns.push_back(component);
}

// The list grows while it is walked, and loses entries only in FreeDestroyed.
void Scenes::Update() {
    for (size_t i = 0; i < turns.size(); ++i) {
        Component& component = *turns[i];
        if (component.running && !std::exchange(component.started, true)) Guarded([&] { component.OnStart(); });
    }
    for (size_t i = 0; i < turns.size(); ++i) {
        Component& component = *turns[i];
        if (component.running && component.started && component.wantsUpdate) Guarded([&] { component.OnUpdate(); });
    }
}

void Scenes::LateUpdate() {
    for (size_t i = 0; i < turns.size(); ++i) {
        Component& component = *turns[i];
        if (component.running && component.started && component.wantsLateUpdate)
            Guarded([&] { component.OnLateUpdate(); });
    }
}

void Scenes::Bury(std::unique_ptr<Node> node, size_t nodes) {
    destroyed.push_back(std::move(node));
    unfreed += nodes;
}

// A destroyed node is out of the tree and runs nothing, so it may wait to be freed as long as it takes.
size_t Scenes::FreeDestroyed(size_t nodes) {
    size_t freed = 0;
    do {
        std::erase_if(turns, [](Component* component) {
            component->listed = component->running && (component->wantsUpdate || component->wantsLateUpdate);
            return !component->listed;
        });
        std::ranges::move(destroyed, std::back_inserter(waiting));
        destroyed.clear();
        while (!waiting.empty() && freed < nodes) freed += FreeNext();  // a destructor may destroy further nodes
    } while (!destroyed.empty() && freed < nodes);
    Object::EndFrame();
    return freed;
}

bool Scenes::FreeDestroyed() {
    freedSinceAllWere += FreeDestroyed(std::max(kNodesFreedPerFrame, unfreed / kShareFreedPerFrame));
    if (!waiting.empty() || !destroyed.empty()) return false;
    return std::exchange(freedSinceAllWere, 0) >= kScreensNodes;
}

void Scenes::FreeAllDestroyed() {
    while (!waiting.empty() || !destroyed.empty()) FreeDestroyed(std::numeric_limits<size_t>::max());
}

// Takes one step into the oldest waiting tree in the order of ~Node: a node's components go before its children, which
// they may refer to, and the node itself after them. Returns the number of nodes freed.
size_t Scenes::FreeNext() {
    if (freeing.empty()) freeing.emplace_back(waiting.front().get(), 0);
    const auto [node, next] = freeing.back();
    if (next == 0) node->components.clear();
    if (next < node->children.size()) {
        freeing.emplace_back(node->children[next].get(), 0);
        return 0;
    }
    freeing.pop_back();
    --unfreed;
    if (freeing.empty()) {
        waiting.pop_front();
    } else {
        auto& [parent, index] = freeing.back();
        parent->children[index++].reset();
    }
    return 1;
}
