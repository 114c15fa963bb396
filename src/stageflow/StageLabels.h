// How the screens around a stage name it.
#pragma once

#include <string>

class StageLabels {
public:
    // From 1, within its world or among the special stages.
    static int Number(int stageTotalIdx);
    // "Stage 5" or "Special 2".
    static std::string Title(int stageTotalIdx);
};
