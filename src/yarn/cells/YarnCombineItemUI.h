// A cell of the combine page, in its list or in one of its slots. In the list it counts the copies that are still free.
#pragma once

#include "engine/animation/Particles.h"
#include "ui/lists/ScrollHorizontalGroup.h"
#include "yarn/cells/YarnItemUI.h"

class YarnCombineItemUI : public YarnItemUI, public IScrollGroupItem {
public:
    Child<Particles> fxActive{this, "fxActive"};

    void ShowDetails(bool shown) const { txtCount->SetActive(shown); }
    bool CompareActive(int index) override;
    void SetItem(int index) override;

private:
    void OnDisable() override { fxActive->StopAndClear(); }
    void Setup(const YarnData& data) override;
    void EnableSetup(const UserYarnData& yarn) override;
    void DisableSetup(const YarnData& data) override;

    Child<Node> imgCheck{this, "imgCheck"};
    Child<Image> imgNameplate{this, "imgNameplate"};
    Child<Label> txtYarnName{this, "txtYarnName"};
    Child<Label> txtCount{this, "txtCount"};
};
