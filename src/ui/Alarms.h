// The named alarms of the lobby scene, which red dots show; see AlarmDot.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

class Alarms {
public:
    // "mail", "friends", "notice", "achievement", "mission", "pass", "roulette", "grandprix", "yarnbook", "collection".
    static bool IsRegistered(std::string_view key);

    void Set(const std::string& key, bool isOn);
    bool IsOn(const std::string& key) const { return raised.contains(key); }

    Event<> changed;

private:
    std::set<std::string> raised;
};
