// Explains a thirty-day package: what comes at once, and what comes every day.
#pragma once

#include "data/tables/ShopTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/PopupBase.h"

// Create opens the popup by its name, and Setting then takes the shop entry to explain. The
// package itself has one picture, a name and a description, while its items use groups of pictures
// and texts.
class Pop_ShopPackageInfo : public PopupBase {
public:
    static void Create(std::function<void(Pop_ShopPackageInfo*)> instanceCall) {
        PopupBase::Create("Pop_ShopPackageInfo", std::move(instanceCall));
    }

    void Setting(const ShopData& entry);

private:
    Child<Image> image_item{this, "image_item"};
    Child<Label> text_Name{this, "text_Name"};
    Child<Label> text_Description{this, "text_Description"};
    // This name differs from that of the single picture only in its capital I.
    Children<Image> itemImages{this, "image_Item"};
    Children<Label> itemTexts{this, "text_Item"};
};
