// A callback that a routine can wait for. It takes any arguments, and its copies share their state.
#pragma once

#include <memory>

#include "engine/time/Routine.h"

class Signal {
public:
    void operator()(const auto&...) const { *raised = true; }
    Wait Awaited() const {
        return Until([raised = raised] { return *raised; });
    }

private:
    std::shared_ptr<bool> raised = std::make_shared<bool>(false);
};
