// A numbered cell of a ScrollRectSnapper, which grows and shows its mark while it is the centred one.
#pragma once

#include <functional>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

class UI_Node_BackgroundItem : public Component {
public:
    Child<Node> selected{this, "selected"};
    Child<Label> indexText{this, "indexText"};
    Child<Button> button{this, "button"};
    int index = 0;

    void Init(const std::function<void(UI_Node_BackgroundItem*)>& setup) { Call(setup, this); }
    void SetSelected(bool value);

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override { selected->SetActive(false); }

private:
    Routine Resize(bool enlarge);

    float selectedScale = 1.2f;
    Subscription resizing;
};
