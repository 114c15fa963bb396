// Shows its node while any of its alarms is on: <RedDot with="AlarmDot" alarms="mail friends notice"/>.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class AlarmDot : public Component {
private:
    void Configure(Attributes& attributes) override;
    void OnCreate() override;
    void Refresh();

    std::vector<std::string> keys;
};
