/*
 * Builds named events with text parameters and passes them to the device's analytics. Most public
 * methods go through a helper that adds what their group shares: the advertising identifier, the
 * stage number or the fixed values of a rewarded ad. Store events go straight to Send.
 * AnalyticsInit has to run before the ad events, or they carry an empty identifier.
 */
#include "ui/system/AnalyticsEvents.h"

#include "engine/device/Analytics.h"
#include "engine/device/Device.h"

namespace {

std::string advertisingID;

void Send(const char* name, const Analytics::Parameters& parameters) {
    Device::GetAnalytics().LogEvent(name, parameters);
}

// Takes the parameters by value because it adds to them. The identifier goes in front, so a shown
// popup is sent with advertisingID, then dateTime.
void SendAdEvent(const char* name, Analytics::Parameters parameters) {
    parameters.emplace(parameters.begin(), "advertisingID", advertisingID);
    Send(name, parameters);
}

// Numbers travel as decimal text: stage 12 is sent as "12".
void SendLevelEvent(const char* name, int stageTotalNo) {
    Send(name, {{"level_index", std::to_string(stageTotalNo)}});
}

// Both values are fixed, so the start, skip and complete events differ by name alone.
void SendRewardedAdStep(const char* name) {
    Send(name, {{"rewarded", "true"}, {"network", "main"}});
}

}  // namespace

void AnalyticsEvents::AnalyticsInit() {
    advertisingID = Device::Info().advertisingId;
}

void AnalyticsEvents::AE_AdBannerShownEvent(const std::string& screen, const std::string& dateTime) {
    SendAdEvent("ad_banner_shown", {{"screen", screen}, {"dateTime", dateTime}});
}

// The time and duration arrive as text and are passed on unchanged; their format is up to the
// caller.
void AnalyticsEvents::AE_AdBannerClosedEvent(const std::string& dateTime, const std::string& watchSeconds) {
    SendAdEvent("ad_banner_closed", {{"dateTime", dateTime}, {"watchSeconds", watchSeconds}});
}

void AnalyticsEvents::AE_AdPopupShownEvent(const std::string& dateTime) {
    SendAdEvent("ad_popup_shown", {{"dateTime", dateTime}});
}

void AnalyticsEvents::AE_AdPopupClosedEvent(const std::string& dateTime, const std::string& watchSeconds) {
    SendAdEvent("ad_popup_closed", {{"dateTime", dateTime}, {"watchSeconds", watchSeconds}});
}

// Unlike the start, skip and complete events, this one carries the advertising identifier.
void AnalyticsEvents::AE_AdRewardCloseEvent(const std::string& dateTime) {
    SendAdEvent("ad_reward_closed", {{"dateTime", dateTime}});
}

void AnalyticsEvents::AE_LevelStart(int stageTotalNo) {
    SendLevelEvent("level_start", stageTotalNo);
}

void AnalyticsEvents::AE_LevelQuit(int stageTotalNo) {
    SendLevelEvent("level_quit", stageTotalNo);
}

void AnalyticsEvents::AE_LevelFail(int stageTotalNo) {
    SendLevelEvent("level_fail", stageTotalNo);
}

void AnalyticsEvents::AE_LevelComplete(int stageTotalNo) {
    SendLevelEvent("level_complete", stageTotalNo);
}

void AnalyticsEvents::AE_AdStart() {
    SendRewardedAdStep("ad_start");
}

void AnalyticsEvents::AE_AdSkip() {
    SendRewardedAdStep("ad_skip");
}

void AnalyticsEvents::AE_AdComplete() {
    SendRewardedAdStep("ad_complete");
}

void AnalyticsEvents::AE_StoreOpened(int storeType) {
    Send("store_opened", {{"type", std::to_string(storeType)}});
}

// Shares the "type" key with store_opened, so clicks can be set against openings of the same store
// type.
void AnalyticsEvents::AE_StoreItemClick(int storeType, int id) {
    Send("store_item_click", {{"type", std::to_string(storeType)}, {"item_id", std::to_string(id)}});
}
