/*
 * Fills the popup with pooled rows, one for each friend, and while the list scrolls hides the
 * bubble of a row that is not fully in view.
 */
#include "meta/friends/Pop_FriendList.h"

#include "foundation/RendererExtensions.h"

REGISTER_COMPONENT(Pop_FriendList);

void Pop_FriendList::OnLoad() {
    yarnNodePool = ComponentPool(yarnNodePrefab.Get());
    scrollview->onValueChanged.Add(this, &Pop_FriendList::CheckYarnNode);
}

void Pop_FriendList::SetFriendList(const std::vector<FriendData>& datas) {
    for (const FriendData& data : datas) {
        YarnWorldmapFriendUI* entry = activeNodes.emplace_back(yarnNodePool.GetObject(scrollview->Content(), true));
        entry->SetActive(true);
        entry->node->SetAsLastSibling();
        // A reused row may still have the alpha of 0 that CheckYarnNode gave it.
        entry->bubbleGroup->alpha = 1;
        entry->SetData(data);
    }
}

void Pop_FriendList::OnClosing() {
    yarnNodePool.SetDestroyAll(true);
    // The rows go back to the pool, so CheckYarnNode must not find them here.
    activeNodes.clear();
}

void Pop_FriendList::CheckYarnNode() {
    if (scrollview->velocity == Vec2(0)) return;
    for (const YarnWorldmapFriendUI* entry : activeNodes) {
        entry->bubbleGroup->alpha = RendererExtensions::IsFullyVisibleFrom(*entry->btnDetails->node) ? 1 : 0;
    }
}
