// A dialogue or an emoticon of a yarn, with the favorability that unlocks it.
#pragma once

#include <string>

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

class UI_Node_Favorability_Info : public Component {
public:
    void Setup(std::string contentName, int needValue) const;
    void SetUnlock(bool unlocked) const { lockObj->SetActive(!unlocked); }
    void SetActiveAndUnLock(bool active, bool unlocked);

private:
    Child<Label> contentNameText{this, "contentNameText"};
    Child<Label> needValueText{this, "needValueText"};
    Child<Node> lockObj{this, "lockObj"};
};
