// The hidden developer overlay: the version and the servers in use, the account, a screen capture, the log and a frame
// counter. Dragging through the deployment's secret pattern shows it. SystemUI's template includes it.
#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "ui/developer/ErrorLog.h"
#include "ui/developer/UnlockPattern.h"

class DeveloperOverlay : public Component {
public:
    void InitDebug();
    bool DebugOn() const { return panel->ActiveSelf(); }

    // Captures the screen without the overlay and, in the lobby scene, opens the picture in the preview.
    void ScreenShot();

private:
    void OnUpdate() override;
    void BindAccount();
    void SetLogOn(bool on);

    Child<ErrorLog> errorLog{this, "."};
    Child<Node> panel{this, "panel"};
    Child<Node> logViewer{this, "logViewer"};
    Child<Node> frameChecker{this, "frameChecker"};
    Child<Label> txtInfo{this, "txtInfo"};
    Child<Label> txtLogOn{this, "txtLogOn"};
    Child<TextField> inputId{this, "inputId"};
    Child<TextField> inputKey{this, "inputKey"};
    Child<Label> txtKeyMask{this, "inputKey/placeholder"};
    Child<Button> btnHide{this, "btnHide"};
    Child<Button> btnCopyAccount{this, "btnCopyAccount"};
    Child<Button> btnDeleteAccount{this, "btnDeleteAccount"};
    Child<Button> btnCapture{this, "btnCapture"};
    Child<Button> btnSendLog{this, "btnSendLog"};
    Child<Button> btnLogOn{this, "btnLogOn"};
    Child<Button> btnFrames{this, "btnFrames"};

    UnlockPattern unlock;
};
