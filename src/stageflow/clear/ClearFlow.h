// What follows a completed picture. By itself it shows the picture and then closes the play panel; see
// ReportedClearFlow for the stages that pay.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Panel_Game;

class ClearFlow : public Component {
public:
    // The steps, in their order.
    enum class StageClearAfterState { Clear, ReadMsg, Idle };

    explicit ClearFlow(Panel_Game& panel) : panel(panel) {}

    bool IsPending() const { return stageClearAfterState != StageClearAfterState::Idle; }
    // Once the board has shrunk away. The stage number chooses the picture's background.
    void ShowPicture(int stage, std::string name);

protected:
    virtual void AfterPicture() { ClosePanel(); }
    void ClosePanel();

    Panel_Game& panel;
    StageClearAfterState stageClearAfterState = StageClearAfterState::Clear;
};
