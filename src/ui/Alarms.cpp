/*
 * Keeps the set of raised alarms and raises its event only when that set changes.
 */
#include "ui/Alarms.h"

#include <algorithm>

bool Alarms::IsRegistered(std::string_view key) {
    constexpr std::string_view kKeys[] = {"mail", "friends",  "notice",    "achievement", "mission",
                                          "pass", "roulette", "grandprix", "yarnbook",    "collection"};
    return std::ranges::count(kKeys, key) > 0;
}

void Alarms::Set(const std::string& key, bool isOn) {
    if (!IsRegistered(key)) {
        Log::Warning("등록되지 않은 알림");
        return;
    }
    // Both insert and erase report whether they did anything, so setting "mail" on twice notifies
    // once.
    if (isOn ? raised.insert(key).second : raised.erase(key) > 0) changed.Raise();
}
