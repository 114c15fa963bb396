// The full screen with a hint that covers the lobby scene while a feature changes the panels behind it.
#pragma once

#include <string>
#include <vector>

#include "ui/PopupBase.h"

class Label;
class Particles;

class Pop_Loading : public PopupBase {
public:
    Pop_Loading();

    // Fades in, also when it is open already. The work that must not be seen goes into endCall.
    bool Open() { return OpenWithAction(nullptr); }
    bool OpenWithAction(Action endCall);

    // Fades out and stays open, for EndCall to close it.
    void Close(Action EndCall);
    using PopupBase::Close;
    void FadeAndClose(Action then = {});

    void SetDescript(std::string text);

private:
    void OnClosing() override { whenCovered.clear(); }
    Routine Cover();
    Routine Uncover(Action endCall);

    Child<Particles> particle;
    Child<Label> txtDescript;
    std::vector<Action> whenCovered;
    Subscription covering;
    Subscription uncovering;
};
