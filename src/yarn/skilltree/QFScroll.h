// The content of a vertical scroll view over groups of different heights. It knows which of them are in view; a
// subclass lays the groups out and gives those a view.
#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

class QFScroll : public Component {
public:
    void ChangeContentHeight(int index, int newHeight, bool reset);
    void SetScrollPos(int index);
    // Finds the groups in view, and has them shown when they are others than before, or with `reset`.
    void SearchViewContents(bool reset);

protected:
    struct Span {
        int top = 0;  // from the top of the content, downward
        int height = 0;

        int Bottom() const { return top + height; }
        bool operator==(const Span&) const = default;
    };

    // Fills `groups`, and answers the content's height.
    virtual int Init() = 0;
    virtual void SettingContents() = 0;

    void OnStart() override;
    float Offset() const { return node->Position().y; }

    Ref<ScrollView> scrollRect;
    std::vector<Span> groups;
    int beginIndex = 0;
    int endIndex = 0;  // the first group below the view
};
