// The root of every panel, popup and add-content page: something that opens, closes and comes to the front.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Child.h"

class UIBase : public Component {
public:
    // Called once, when the UI leaves the panel list or the popup stack.
    Action onClose;

    bool IsActive() const { return node->ActiveSelf(); }

    // Both return whether anything happened; `esc` means that the back key asks. A class that overrides one of them
    // keeps the other in view with `using PopupBase::Close;`.
    virtual bool Close() { return Deactivate(); }
    virtual bool Close(bool /*esc*/) { return Close(); }

    // The back key, when this UI is in front, before it asks `Close(true)`: true when it closed something of its own
    // that lies open over it and is no popup (a menu, a list, a picker: see Overlays), so that the key stops there.
    virtual bool TakeBack();

    void CallClose() { Call(std::exchange(onClose, nullptr)); }
    void ShutdownClose();  // closes without calling onClose

    // A frame after this UI has come to the front, or come back to it.
    virtual void OnFront() {}

protected:
    // For the one-time set-up of those that need one.
    virtual void Init() { inited = true; }
    bool inited = false;

    // False when it was so already.
    bool Activate();
    bool Deactivate();
};
