// How far the player has come in a 20-player match, and what that has earned. It shows what is booked already.
#pragma once

#include <optional>

#include "engine/animation/Particles.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "protocol/Protocol.h"
#include "ui/PopupBase.h"

class Pop_P20Result : public PopupBase {
public:
    // `onAnswer` runs when the player has seen all of it.
    void Open(int exp, const Repeated<ItemContent>& itemContents, Action onAnswer);
    void OnButtonOk();

    using PopupBase::Close;
    // The back key is the OK button.
    bool Close(bool esc) override;

private:
    void OnLoad() override;
    void OnClosing() override { boxGround->DestroyChildren(); }
    void ShowPlace();
    void ShowBox(const ItemContent& box);
    void Answer();

    Child<Image> colorGround{this, "colorGround"};
    Children<Node> medals{this, "imgResult"};
    Children<Particles> resultEffects{this, "resultEffect"};
    Child<Label> txtResult{this, "txtResult"};
    Child<Label> txtPassPoint{this, "txtPassPoint"};
    Child<Label> txtVorava{this, "txtVorava"};
    Child<Node> boxGround{this, "boxGround"};
    Child<Image> imgPrize{this, "imgPrize"};  // for a prize that is no box
    Child<Node> emptyGround{this, "emptyGround"};
    Child<Button> btnOk{this, "btnOk"};

    bool isBoxOpen = false;
    std::optional<ItemContent> boxContent;
    Action OnAnswer;
};
