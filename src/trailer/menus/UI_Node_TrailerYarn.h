// A yarn's cell for any list that can name the yarn of each row.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"

// Lets a list's owner supply each row's yarn and hear of clicks through two callbacks, while
// SetContent fills a cell directly from a yarn at hand.
class UserYarnData;

class UI_Node_TrailerYarn : public ListItem {
public:
    std::function<void(UI_Node_TrailerYarn*)> onClick;
    // Null is allowed and leaves the content unchanged; the yarn is read during the reload and the
    // pointer isn't kept.
    std::function<const UserYarnData*(int index)> onReload;

    void Reload(ListView* list, int itemIndex) override;
    void SetContent(const UserYarnData& yarn);

private:
    void OnLoad() override;

    Child<Button> onClickBtn{this, "."};
    Child<Image> yarnImage{this, "yarnImage"};
    Child<Image> rateImage{this, "rateImage"};
    Child<Image> tagIcon{this, "tagIcon"};
    Child<Image> emojiIcon{this, "emojiIcon"};
    Child<Label> countText{this, "countText"};
    Child<Label> tagText{this, "tagText"};
};
