// A cell that shows one yarn character: in its colours when the player owns it, and otherwise in grey.
#pragma once

#include <functional>

#include "data/tables/YarnTables.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class UserYarnData;

class YarnItemUI : public Component {
public:
    using YarnCallback = std::function<void(int yarnId)>;

    int YarnID() const { return yarnId; }
    // An id that the table lacks leaves the cell's look as it was.
    void SetupItem(int id);
    void SetupOnClickEvent(YarnCallback callback) { onClick = std::move(callback); }

protected:
    void OnLoad() override;
    virtual void Setup(const YarnData& data);
    virtual void EnableSetup(const UserYarnData& yarn);
    virtual void DisableSetup(const YarnData& data);

private:
    void OnClick();

    Child<Image> yarnIcon{this, "yarnIcon"};
    Child<Image> rateBorder{this, "rateBorder"};
    Child<Image> kindIcon{this, "kindIcon"};
    OptionalChild<Image> expFill{this, "expFill"};
    Child<Button> onClickBtn{this, "."};
    OptionalChild<Label> yarnLevel{this, "yarnLevel"};
    int yarnId = 0;
    YarnCallback onClick;
};
