/*
 * Loads, resets and saves the one shared LocalData record, and branches on the world stored in it.
 * Code that changes localData directly has to call SaveLocalData itself for the change to be kept.
 */
#include "state/local/DeviceSettings.h"

#include "foundation/TavikConverter.h"

LocalData DeviceSettings::localData;

namespace {

constexpr const char* localData_SaveKey = "LocalData";
constexpr float kUsualTimeVariable = 34;
constexpr float kUsualSupplyTimeRate = 0.5f;

void CompleteLoaded(LocalData& loaded) {
    // 0 is the value these two fields start with, so it stands for never set.
    if (loaded.gameTimeVariable == 0) loaded.gameTimeVariable = kUsualTimeVariable;
    if (loaded.gameSupplyTimeRate == 0) loaded.gameSupplyTimeRate = kUsualSupplyTimeRate;
    // Others index by these two.
    if (loaded.lngIndex < 0 || loaded.lngIndex >= Language::Count) loaded.lngIndex = Language::NotChosen;
    loaded.trailerExtendCheck.resize(Define::Trailer_MaxCount);
}

}  // namespace

void DeviceSettings::LoadLocalData() {
    if (TavikConverter::ReadRegistry(localData_SaveKey, localData)) CompleteLoaded(localData);
    localData.Apply();
}

void DeviceSettings::SaveLocalData() {
    TavikConverter::SaveRegistry(localData_SaveKey, localData);
}

void DeviceSettings::RemoveLocalData() {
    // The new record is complete before it is assigned, so the language is still read from the old
    // one.
    localData = {.lngIndex = localData.lngIndex};
    localData.Apply();
    SaveLocalData();
}

void DeviceSettings::SetStageModeValue(LocalData::StageModeValue world) {
    localData.stageModeValue = world;
    SaveLocalData();
}

// A value outside the three worlds calls nothing here, whereas StageModeReturn falls back to its
// first argument. An empty function for the selected world throws std::bad_function_call.
void DeviceSettings::StageModeVoid(const std::function<void()>& classic, const std::function<void()>& item,
                                   const std::function<void()>& hard) {
    switch (StageModeValue()) {
        case LocalData::StageModeValue::SpeedMode: return classic();
        case LocalData::StageModeValue::ItemMode: return item();
        case LocalData::StageModeValue::WoolMode: return hard();
    }
}
