/*
 * Keeps the toggle and the stored choice in step: a change by the player is saved at once, and
 * switching it on also closes the popup.
 */
#include "meta/notices/Pop_RunTimePopularity.h"

#include "state/UserInfo.h"

REGISTER_COMPONENT(Pop_RunTimePopularity);

void Pop_RunTimePopularity::Create(std::function<void(Pop_RunTimePopularity*)> instanceCall) {
    PopupBase::Create<Pop_RunTimePopularity>("Pop_RunTimePopularity", std::move(instanceCall));
}

void Pop_RunTimePopularity::OnLoad() {
    stopWatchingToggle->onValueChanged.Add(this, [this](bool stop) {
        UserInfo::localData.runtimePopularityStop = stop;
        UserInfo::SaveLocalData();
        if (stop) Close(false);
    });
}

void Pop_RunTimePopularity::SetupContent() {
    // Set without notifying, or a stored "stop" would run the handler and close the popup while it
    // is being set up.
    stopWatchingToggle->SetIsOnWithoutNotify(UserInfo::localData.runtimePopularityStop);
}
