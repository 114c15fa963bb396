/*
 * Passes the sound and vibration settings on to the device and renews the push topics. A renewal
 * first leaves the topics of every language, then joins from the callback of the last departure,
 * reading DeviceSettings::localData at that moment.
 */
#include "state/local/LocalData.h"

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/device/PushService.h"
#include "foundation/SoundMgr.h"
#include "foundation/VibrationHandle.h"
#include "state/local/DeviceSettings.h"

namespace {

enum class Topic { News, Ads };

std::string NameOf(Topic topic, int language) {
    return topic == Topic::News ? fmt::format("FCM_{}", language) : fmt::format("FCM_AD_{}", language);
}

void JoinAccepted(const std::vector<Topic>& topics, const Action& onEnd) {
    const LocalData& settings = DeviceSettings::localData;
    bool joinedAny = false;
    for (const Topic topic : topics) {
        // Advertising needs both switches: with newsNotice off, adsNotice alone joins nothing.
        if (!settings.newsNotice || (topic == Topic::Ads && !settings.adsNotice)) continue;
        Device::GetPush().Subscribe(NameOf(topic, settings.lngIndex), [onEnd] { Call(onEnd); });
        joinedAny = true;
    }
    if (!joinedAny) Call(onEnd);
}

void Resubscribe(const std::vector<Topic>& topics, const Action& onEnd) {
    // Shared by all the callbacks, which may run after this function has returned. Joining waits
    // until each has counted it down, so an Unsubscribe that never calls back also holds up onEnd.
    const auto pending = std::make_shared<size_t>(topics.size() * Language::Count);
    for (int language = 0; language < Language::Count; ++language) {
        for (const Topic topic : topics) {
            Device::GetPush().Unsubscribe(NameOf(topic, language), [=] {
                if (--*pending == 0) JoinAccepted(topics, onEnd);
            });
        }
    }
}

}  // namespace

void LocalData::Apply() {
    // A record saved with either switch off is turned on here, and the next save writes that back.
    sfx = true;
    bgm = true;
    SoundMgr::sfxOn = sfx;
    SoundMgr::SetSfxVolume(sfxVolume);
    SoundMgr::SetBgmVolume(bgmVolume);
    VibrationHandle::vibration = vibration;
}

void LocalData::FCMReset(const Action& EndCallback) {
    Resubscribe({Topic::News, Topic::Ads}, EndCallback);
}

void LocalData::FCMADReset(const Action& EndCallback) {
    Resubscribe({Topic::Ads}, EndCallback);
}
