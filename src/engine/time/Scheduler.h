// Holds the running routines and the timers, and gives them their turns. Only the main loop drives it.
#pragma once

#include "engine/time/Routine.h"

class Scheduler {
public:
    // The list, if given, gets the routine before its first step runs, so that the step can already stop it.
    static Subscription Start(const Object* owner, Routine routine, Subscriptions* list = nullptr);

    static void Run(Phase phase);
    static void Reap();  // frees what has ended; never while anything of it runs
    static void Clear();
    static size_t LiveCount();

private:
    struct Task;
    friend struct Wait;
    static void Resume(Task& task);
};
