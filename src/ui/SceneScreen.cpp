#include "ui/SceneScreen.h"

#include "engine/scene/Templates.h"

Node* SceneScreenBase::Build() {
    if (node) return node;
    // Built under an inactive node, it does not start to run before it is opened.
    Node* waitingRoom = layer->AddChild("Building");
    waitingRoom->SetActive(false);
    waitingRoom->FillParent();
    node = Templates::Instantiate(std::string("scene_ui/") + name, waitingRoom);
    node->SetActive(false);
    node->SetParent(layer);
    waitingRoom->Destroy();
    return node;
}
