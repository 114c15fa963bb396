// A row of yarn cells. It shows its share of the list that the screen around it keeps.
#pragma once

#include "engine/widgets/ListView.h"
#include "yarn/cells/YarnListItemUI.h"

class IYarnList {
public:
    virtual int YarnCount() const = 0;
    virtual const YarnData& GetYarnData(int index) const = 0;
    virtual void OnClickEvent(int yarnId) = 0;

protected:
    ~IYarnList() = default;
};

class YarnListItemGroup : public ListItem {
public:
    // How many rows like this one hold that many yarns.
    int RowsFor(int yarnCount) const { return (yarnCount + yarnItems.size() - 1) / yarnItems.size(); }
    void SetItemClickEvent(const YarnItemUI::YarnCallback& callback) const;
    void Reload(ListView* list, int row) override;

private:
    void OnLoad() override;

    Children<YarnListItemUI> yarnItems{this, "yarnItem"};
};
