// Explains the package that removes the banner and the ads between stages.
#pragma once

#include "data/tables/ShopTables.h"
#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

class Pop_Shop_AdClear : public PopupBase {
public:
    static void Create(std::function<void(Pop_Shop_AdClear*)> instanceCall) {
        PopupBase::Create("Pop_AdClear", std::move(instanceCall));
    }

    void Setting(const ShopData& entry);

private:
    Child<Label> text_Cnt{this, "text_Cnt"};
    Child<Label> text_Description{this, "text_Description"};
};
