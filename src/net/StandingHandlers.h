// The handlers of what the servers send unasked, and of replies that no screen waits for.
#pragma once

class MWMgrReader;

class StandingHandlers {
public:
    static void RegistReader(MWMgrReader& reader);
};
