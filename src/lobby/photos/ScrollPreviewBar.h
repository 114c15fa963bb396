// A narrow list of numbered entries beside a long one, the target. Each follows the other's scroll position. The bar
// fades in while the target scrolls, and out again when that has been still for a while.
#pragma once

#include <functional>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

class ScrollPreviewItem : public ListItem {
public:
    Child<Button> button{this, "."};
    Child<Node> highLight{this, "highLight"};

    void Reload(ListView* list, int itemIndex) override;

private:
    Child<Label> text{this, "txtNumber"};
};

class ScrollPreviewBar : public Component {
public:
    // `onScroll` is called whenever either list has moved.
    void Init(ListView* targetList, Action onScroll);
    void Refresh(int entryCount, const std::function<void(int index)>& onClick);
    void Highlight(const std::function<bool(int index)>& isFocus);

    // Glides the target's content to that height.
    void SmoothMove(float targetY);
    void Release();

private:
    void OnScrollTarget();
    void OnScrollPreview();
    void Show();
    void FadeTo(float alpha);

    Child<ListView> preview{this, "preview"};
    Ref<ListView> target;
    Action onScrollChange;

    // Where each list was last put to follow the other: being there is no move of its own.
    float followedTargetY = 0;
    float followedPreviewY = 0;

    bool shown = false;
    Subscription glide;
    Subscription fade;
    Subscription hideTimer;
};
