#pragma once

#include <functional>

#include "data/tables/WorldTables.h"
#include "state/local/LocalData.h"

// Keeps the settings record on the device, and with it the world that the player has selected.
class DeviceSettings {
public:
    static LocalData localData;

    // A missing or damaged record gives the defaults.
    static void LoadLocalData();
    static void SaveLocalData();
    // Back to the defaults, but for the language.
    static void RemoveLocalData();

    static LocalData::StageModeValue StageModeValue() { return localData.stageModeValue; }
    // The same, as the tables name it.
    static World SelectedWorld() { return StageModeReturn(World::Speed, World::Item, World::Line); }
    // Also saves.
    static void SetStageModeValue(LocalData::StageModeValue world);

    // Calls the one that belongs to the selected world: speed, item or line.
    static void StageModeVoid(const std::function<void()>& classic, const std::function<void()>& item,
                              const std::function<void()>& hard);
    template <class T>
    static T StageModeReturn(T classic, T item, T hard) {
        if (StageModeValue() == LocalData::StageModeValue::ItemMode) return item;
        if (StageModeValue() == LocalData::StageModeValue::WoolMode) return hard;
        return classic;
    }
};
