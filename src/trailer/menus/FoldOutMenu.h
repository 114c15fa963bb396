// A button that unfolds a sheet of further buttons. Pressing one of those, or anywhere else, folds it again.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/input/UIOutTouchChecker.h"

class FoldOutMenu : public Component {
public:
    Child<Button> menuBtn{this, "menuBtn"};

    // Unfolds it until one of its buttons is pressed.
    void Hold();

private:
    void OnLoad() override;
    void OnDisable() override { Fold(); }
    void Fold();

    Child<UIOutTouchChecker> sheet{this, "menuRect"};
    bool isHeld = false;
};
