#pragma once
// One set of colours in a package, which the player owns, rents or has yet to unlock.

#include "data/tables/DataAssets.h"
#include "engine/widgets/Label.h"
#include "userstage/editor/ColorSwatch.h"

class Node_ColorSet : public Component {
public:
    using UnlockAction = std::function<void(int groupId)>;
    using SelectAction = std::function<void(Color32)>;

    void InitContent(const UnlockAction& groupUnlockAction, const SelectAction& colorSelectAction);
    void SetContent(const ColorBundleData& bundle);
    void UpdateContent();

private:
    void SetState(bool usable, std::string count);

    Child<Button> unlockBtn{this, "unlockBtn"};
    Child<Label> unLockText{this, "unLockText"};
    Children<ColorSwatch> colorBtns{this, "colorBtn"};
    Children<Node> lockIcons{this, "lockIcon"};
    Child<Label> colorSetName{this, "colorSetName"};
    Child<Label> countText{this, "countText"};

    int groupId = 0;
};
