// The frame of a popup of popular pictures. All it does is keep the player's choice not to see it again today.
#pragma once

#include "engine/widgets/Toggle.h"
#include "ui/PopupBase.h"

class Pop_RunTimePopularity : public PopupBase {
public:
    static void Create(std::function<void(Pop_RunTimePopularity*)> instanceCall = {});
    void SetupContent();

private:
    void OnLoad() override;

    Child<Toggle> stopWatchingToggle{this, "stopWatchingToggle"};
};
