// A page of the lobby's pager. It runs for as long as the lobby panel is open, and is drawn only while it is in view.
#pragma once

#include "engine/scene/Child.h"

class QFMainTab;
class QFStateBar;

class Lobby_TabPanel : public Component {
public:
    bool IsVisible() const { return node->visible; }

    virtual void OnVisible() { SetVisible(true); }
    virtual void OnNotVisible() { SetVisible(false); }
    virtual void Init();
    virtual void Replace() {}           // shows the player state anew
    virtual void RemoveAllPooling() {}  // before a stage or the trailer

protected:
    void OnStart() override { Init(); }

    Ref<QFMainTab> mainTab;
    Ref<QFStateBar> stateBar;

private:
    void SetVisible(bool visible);
};

// A page without behaviour of its own.
class Tab_Frames : public Lobby_TabPanel {};
