// The client's analytics events. They leave the machine only when the deployment names an address.
#pragma once

#include <string>

class AnalyticsEvents {
public:
    // Fetches the advertising identifier, which stays empty on a device without one.
    static void AnalyticsInit();

    static void AE_AdBannerShownEvent(const std::string& screen, const std::string& dateTime);
    static void AE_AdBannerClosedEvent(const std::string& dateTime, const std::string& watchSeconds);
    static void AE_AdPopupShownEvent(const std::string& dateTime);
    static void AE_AdPopupClosedEvent(const std::string& dateTime, const std::string& watchSeconds);
    static void AE_AdRewardCloseEvent(const std::string& dateTime);

    static void AE_LevelStart(int stageTotalNo);
    static void AE_LevelQuit(int stageTotalNo);
    static void AE_LevelFail(int stageTotalNo);
    static void AE_LevelComplete(int stageTotalNo);
    static void AE_AdStart();
    static void AE_AdSkip();
    static void AE_AdComplete();
    static void AE_StoreOpened(int storeType);
    static void AE_StoreItemClick(int storeType, int id);
};
