// The scripts of the lobby's tutorials, each named after its step. A script reports its step to the server, which is
// also who hands out the gifts that the mascot announces.
#pragma once

#include "engine/scene/Component.h"
#include "state/account/TutorialModule.h"

class TutorialScripts : public Component {
public:
    Routine Script(TutorialType step);

private:
    Routine SpeedWorld_0();
    void BindWorld1Tutorial();
    Routine World1Tutorial();
    Routine SpeedWorld_10();
    Routine SpeedWorld_20();

    Routine ItemWorld_0();

    Routine LineWorld_0();
    Routine LineWorld_1();
    Routine LineWorld_2();
    Routine LineWorld_3();

    Subscription firstStageBinding;
};
