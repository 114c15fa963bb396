#pragma once
// The colour sets of one package, in a tab of the colour panel.

#include "userstage/editor/Node_ColorSet.h"

class Container_Color_Package : public Component {
public:
    void InitContainer(const Node_ColorSet::UnlockAction& groupUnlockAction,
                       const Node_ColorSet::SelectAction& colorSelectAction);
    void SetContent(const ArtPackage& package);
    void UpdateContent();

private:
    Children<Node_ColorSet> colorSet{this, "colorSet"};
};
