// The guided tour of a player's first visit to their trailer: a free furniture box, place mode, and the score.
#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Child.h"
#include "trailer/menus/FoldOutMenu.h"

class TalkBox;

class TrailerTutorial : public Component {
public:
    // Starts it, unless the player has finished it.
    bool CheckTutorial(Action clearAction);

private:
    Routine Script(Action clearAction);
    Routine VisitShop();
    Routine ShowGift();
    Routine EnterPlaceMode();

    // Each ends with the player's answer: a tap, a press of the button, or the closing of what was opened.
    Routine Say(std::string key);
    // The side of the button that the hand comes from.
    enum class From { Above, Right };
    Routine PointAt(Ref<Button> button, From side);
    Routine Await(std::function<void(Action onEnd)> open);

    Child<FoldOutMenu> trailerShopMenu{this, "trailerShopMenu"};
    Child<FoldOutMenu> trailerMenu{this, "trailerMenu"};
    Child<Button> trailerShopPopBtn{this, "trailerShopPopBtn"};
    Child<Button> trailerPlaceBtn{this, "trailerPlaceBtn"};
    Child<Button> backBtn{this, "backBtn"};
    Child<Tween> menuTween{this, "menuTween"};
    Ref<TalkBox> talkBox;
};
