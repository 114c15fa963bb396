// Asks the player to confirm a price: one or two to pay with items, an ad to watch, or a way round.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/SystemPopup.h"

class PayPopup : public SystemPopup {
public:
    void SetConsume(const ConsumeSetting& consume, ConsumeCallback callback, AnswerCallback closeCallback,
                    Action passCallback);
    // "You have 20,220": what the player holds of a currency, beside a price.
    static std::string HoldingsText(int64_t amount);

private:
    // One price: its button, and what the player holds of that item.
    struct Price {
        Child<Node> goItem;
        Child<Button> btnItem;
        Child<Image> imgItem;
        Child<Label> txtItem;
        Child<Image> imgItemCnt;
        Child<Label> txtItemCnt;

        void Show(bool shown, int id, int count) const;
    };

    void Configure(Attributes& attributes) override;
    void OnDismissed() override { Call(consumeCallback, this, ConsumeAnswer::Cancel); }
    void Offer(Button& button, ConsumeAnswer answer);
    void SetExpandButton(const ExpandButton& expand);

    Price first{{this, "goItem1"},         {this, "btnItem1"},           {this, "goItem1/imgItem"},
                {this, "goItem1/txtItem"}, {this, "goItem1/imgItemCnt"}, {this, "goItem1/txtItemCnt"}};
    Price second{{this, "goItem2"},         {this, "btnItem2"},           {this, "goItem2/imgItem"},
                 {this, "goItem2/txtItem"}, {this, "goItem2/imgItemCnt"}, {this, "goItem2/txtItemCnt"}};
    Child<Node> itemCntGroup{this, "itemCntGroup"};
    Child<Image> imgContent{this, "imgContent"};
    Child<Button> btnAds{this, "btnAds"};
    Child<Label> txtAds{this, "txtAds"};
    Child<Button> btnPass{this, "btnPass"};
    Child<Label> textPass{this, "textPass"};
    Child<Node> goExpand{this, "goExpand"};
    Child<Button> btnExpand{this, "btnExpand"};
    Child<Label> textExpand{this, "textExpand"};
    Child<Label> textExpandBtn{this, "textExpandBtn"};
    Child<Image> imgExpand{this, "imgExpand"};

    std::vector<Sprite> expandBtnIcons;  // by the way round's icon type

    ConsumeCallback consumeCallback;
};
