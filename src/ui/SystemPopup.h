// A message with a title and a row of buttons, as SystemUI shows it, and the settings of such popups.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

class Image;
class Label;

class SystemPopup : public Component {
public:
    enum class Type { Ok, OkCancel, Action, ActionOk, Consume, Start };
    enum class Answer { Action, Ok, Cancel, Close, BackGroundClose, Waite };
    enum class SymbolType { Info, Warnning };
    enum class Alignment { Center, Left };
    enum class ToolTipAnchor { Auto, Top, Bottom };
    enum class ConsumeType { Item, Ads, ItemAds, ItemItem, ItemItemAds };
    enum class ConsumeAnswer { Item1, Item2, Ads, Cancel };

    using AnswerCallback = std::function<void(Answer)>;
    using ConsumeCallback = std::function<void(SystemPopup*, ConsumeAnswer)>;

    // An empty title or label means the usual one.
    struct PopupSetting {
        SymbolType symbolType = SymbolType::Info;
        Type buttonType = Type::Ok;
        Alignment alignment = Alignment::Center;
        std::string title;
        int fontSize = 24;
        std::string content;
        std::string subContent;
        bool immediatelyClose = true;   // a button closes it; otherwise its owner does
        bool isBackGroundClose = true;  // the back key closes it
        std::string strBtnAction;
        std::string strBtnOk;
        std::string strBtnCancel;
        bool actionBtnIsBlue = true;
        bool okBtnIsBlue = true;
        bool cancelBtnIsBlue = false;
        Sprite actionIcon;
        Sprite okIcon;
        Sprite cancelIcon;
    };

    // A further button below the prices; it is there when it has a callback.
    struct ExpandButton {
        enum class IconType { Shop };

        IconType iconType = IconType::Shop;
        std::string contentText;
        std::string btnText;
        Action callback;
    };

    struct ConsumeSetting {
        ConsumeType consumeType = ConsumeType::Item;
        Sprite imgContent;
        std::string title;
        std::string mainContent;
        std::string subContent;
        std::string adContent;
        std::string passContent;
        int item1Id = -1;
        int item1Count = -1;
        int item2Id = -1;
        int item2Count = -1;
        bool immediatelyClose = true;
        ExpandButton expandButton;
    };

    SystemPopup();

    void SetPopup(const PopupSetting& newSetting, AnswerCallback newCallBack = {});
    void SetText(const std::string& text, const std::string& subText = "", int fontSize = 24,
                 Alignment alignment = Alignment::Center);
    const PopupSetting& Setting() const { return setting; }

    void BackGroundClose();
    // What Enter presses: OK, Start or the action, whichever shows; a pay popup's one price, if it has only one.
    Button* DefaultButton() const;
    void Close(bool immediately = true);

protected:
    void Configure(Attributes& attributes) override;
    void OnLoad() override;

    // Runs what a button stands for, and closes unless the owner will.
    void Respond(const Action& response);

    // The player has left without choosing.
    virtual void OnDismissed() {}

private:
    struct ButtonLook {
        bool shown;
        std::string text;
        bool blue = true;
        Sprite icon;
    };

    void SetButtons();
    void SetButton(Button& button, const ButtonLook& look) const;
    void Dismiss(Answer answer);
    Routine FadeOut();

    Child<Image> titleSymbol{this, "titleSymbol"};
    Child<Label> title{this, "txtTitle"};
    Child<Label> descript{this, "descript"};
    Child<Label> subDescript{this, "subDescript"};
    Child<Node> buttonGroup{this, "buttonGroup"};
    Child<Button> btnAction{this, "btnAction"};
    Child<Button> btnOk{this, "btnOk"};
    Child<Button> btnCancel{this, "btnCancel"};
    Child<Button> btnStart{this, "btnStart"};
    Child<Button> btnClose{this, "btnClose"};
    Sprite symbolInfo, symbolWarinning, spBlueBtn, spYellowBtn;
    // The outline of a button's white label, darker on the light yellow so that the label reads.
    Color blueBtnOutline = Color::Black().WithAlpha(0.22f), yellowBtnOutline = Color::Black().WithAlpha(0.22f);

    PopupSetting setting;
    AnswerCallback callBack;
    bool closed = false;
};
