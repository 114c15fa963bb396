// A full-screen panel of the lobby scene. Its template is "scene_ui/<class>".
#pragma once

#include "ui/UIBase.h"

class PanelBase : public UIBase {
public:
    virtual bool Open();
    bool Close() override;
    using UIBase::Close;

    virtual bool IsLobby() const { return false; }
};
