// A full-screen panel of the lobby scene. Its template is "scene_ui/<class>".
#pragma once

#include "ui/UIBase.h"

class PanelBase : public UIBase {
public:
    virtual bool Open();
    bool Close() override;
    using UIBase::Close;

    virtual bool IsLobby() const { return false; }
    // The back key, when the panel is in front: true when the panel closed something of its own that lies over it and
    // is no popup (the lobby's stage list), so that the key does nothing more.
    virtual bool TakeBack() { return false; }
};
