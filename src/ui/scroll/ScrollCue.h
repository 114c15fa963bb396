// Beside a ScrollView "scroll", shows its "cue" while the content reaches past the bottom of the view: there is more
// to read below, though the last line in view may end where a paragraph does.
#pragma once

#include "engine/widgets/ScrollView.h"

class ScrollCue : public Component {
protected:
    void OnLateUpdate() override;

private:
    Child<ScrollView> scroll{this, "scroll"};
    Child<Node> cue{this, "cue"};
};
