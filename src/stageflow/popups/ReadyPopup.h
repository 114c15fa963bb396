// What the ready popups of the built-in stages share: the opener's start action, the picture card behind the stage's
// picture, and the refill of the stage's own item.
#pragma once

#include <string>

#include "data/FrameData.h"
#include "ui/PopupBase.h"

struct RefillableItem;

class ReadyPopup : public PopupBase {
public:
    Child<Button> btnStart{this, "btnStart"};

    virtual void OnButtonStart();
    void OnIconClick();

    bool Close() override { return Close_Fade(false); }
    using PopupBase::Close;

    // After a reply has changed what the world map shows.
    static void RedrawMap();

protected:
    void OnLoad() override;

    static std::string SizeText(const FrameData& picture);
    static std::string StockText(const RefillableItem& item);
    virtual RefillableItem OwnItem() const = 0;
    // What the player holds; shown again whenever that changes, also while the popup is open.
    virtual void ShowStock() = 0;

    Action StageStart;

private:
    void Refill();

    Child<Button> btnIcon{this, "btnIcon"};
    Child<Button> btnAdView{this, "btnAdView"};
};
