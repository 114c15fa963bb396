// A scroll view over any number of equal rows, of which only those in view exist. The rows are clones of the first
// ListItem below it, and are told their index as they come into view.
#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

class ListView;

// A row of a ListView. Derive from it and override Reload, or listen to the list's onReload.
class ListItem : public Component {
public:
    ListView* View() const;
    int Index() const { return index; }  // -1 while the row is not in use

    virtual void Reload(ListView* list, int itemIndex);
    virtual void SelfReload();

private:
    friend class ListView;
    Ref<ListView> view;
    int index = -1;
};

class ListView : public ScrollView {
public:
    Event<ListItem&> onItemCreated;
    Event<ListItem&> onReload;

    // Sets the number of rows and draws those in view anew. The scroll position stays, as far as it can.
    void Setup(int itemCount);
    void Reload();

    int Count() const { return count; }
    float ItemSize() const { return itemSize; }  // a row and the spacing after it

    // Every row object, in use or not. There are enough to fill the viewport, and more only if that grows.
    template <class T = ListItem>
    std::vector<T*> Items() {
        CreateItems();
        std::vector<T*> found;
        for (const auto& item : items) {
            if (T* match = item->node->template Get<T>()) found.push_back(match);
        }
        return found;
    }

    // Jumps so that the row is at the start of the view (alignment 0), in its middle (0.5) or at its end (1).
    void ScrollTo(int index, float alignment = 0);

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;
    void OnLateUpdate() override;

private:
    friend class ListItem;

    // +1 when later rows lie at higher coordinates.
    float Forward() const { return (axis == 0) != reverse ? 1 : -1; }
    void AnchorAtStart(Node& child) const;
    void ScrollToOffset(float offset);
    float Offset() const { return -Forward() * Content()->Position()[axis]; }
    void CreateItems();
    void ShowItems(bool redraw);
    void Bind(ListItem& item, int index);

    Ref<ListItem> prototype;
    std::vector<Ref<ListItem>> items;
    int count = 0;
    int axis = 1;
    float itemSize = 0;
    float spacing = 0;
    float padding = 0;     // before the first row and after the last
    bool reverse = false;  // from the bottom, or from the right
};
