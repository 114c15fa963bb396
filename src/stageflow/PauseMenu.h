// The question that pauses a single stage: go on, try again for a play point, or return to the lobby.
#pragma once

#include <functional>

#include "ui/SystemPopup.h"

class Panel_Game;

class PauseMenu : public Component {
public:
    // `onAbandoned` comes just before the stage is torn down, for the lobby or for another try.
    PauseMenu(Panel_Game& panel, std::function<void(bool retry)> onAbandoned)
        : panel(panel), onAbandoned(std::move(onAbandoned)) {}

    void Ask();

private:
    void OnAnswer(SystemPopup::Answer answer);
    void Resume();
    void Quit();
    void Retry();

    Panel_Game& panel;
    std::function<void(bool retry)> onAbandoned;
};
