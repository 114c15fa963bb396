// A cell of the attendance board: the reward of one day, or the one or two for a number of days in all.
#pragma once

#include <span>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/KeyValues.h"

class TKAttendItem : public Component {
public:
    Child<Node> canvasGroup{this, "canvasGroup"};
    Child<Label> txtDay{this, "txtDay"};

    // Null leaves the cell empty.
    void SetItem(const KeyToIntegerValue* item) { Show(0, item); }
    void SetItems(std::span<const KeyToIntegerValue> items);
    void SetObtain(bool obtained);

private:
    void Show(int slot, const KeyToIntegerValue* item);

    Children<Button> btnItems{this, "btnItems"};  // a press names the reward
    Children<Image> imgItemIcons{this, "imgItemIcons"};
    Children<Label> txtCounts{this, "txtCounts"};
    Children<Node> imgChecks{this, "imgChecks"};
};
