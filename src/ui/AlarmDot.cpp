/*
 * Reads its alarm keys from the template, then works out the node's visibility again whenever
 * UIMgr's alarms change.
 */
#include "ui/AlarmDot.h"

#include "engine/scene/Attributes.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(AlarmDot);

void AlarmDot::Configure(Attributes& attributes) {
    attributes.Read("alarms", keys);
    if (keys.empty() || !std::ranges::all_of(keys, Alarms::IsRegistered))
        attributes.Fail("alarms", "is not a list of alarms");
    node->visible = false;
}

void AlarmDot::OnCreate() {
    if (!UIMgr::Instance) return;
    UIMgr::Instance->alarms.changed.Add(this, &AlarmDot::Refresh);
    // An alarm raised before this dot was created sends no new event for it.
    Refresh();
}

void AlarmDot::Refresh() {
    node->visible = std::ranges::any_of(keys, [](const std::string& key) { return UIMgr::Instance->alarms.IsOn(key); });
}
