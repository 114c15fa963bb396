// A cell of the yarn book: the yarn with its name, its kind and the number of its copies.
#pragma once

#include "yarn/cells/YarnItemUI.h"

class YarnListItemUI : public YarnItemUI {
private:
    void Setup(const YarnData& data) override;
    void EnableSetup(const UserYarnData& yarn) override;
    void DisableSetup(const YarnData& data) override;

    Child<Image> nameplate{this, "nameplate"};
    Child<Label> yarnName{this, "yarnName"};
    Child<Label> yarnKind{this, "yarnKind"};
    Child<Label> yarnCount{this, "yarnCount"};
};
