#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/Define.h"
#include "data/Language.h"
#include "foundation/Record.h"

// The settings of this device. Change the fields, then call UserInfo::SaveLocalData.
struct LocalData {
    enum class ControlType { Hand, Stick };
    enum class StageModeValue { SpeedMode, ItemMode, WoolMode };

    ControlType ctrlType = ControlType::Hand;
    float gameTimeVariable = 0;
    float gameSupplyTimeRate = 0;
    bool sfx = true;
    bool bgm = true;
    int lngIndex = Language::NotChosen;
    bool newsNotice = false;
    bool adsNotice = false;
    std::string noticeTitle;
    bool noticeStop = false;  // kept until the player changes it; the other "stop"s hold for the day
    bool noticeGrandprixStop = false;
    bool runtimePopularityStop = false;
    float sfxVolume = 0;  // in dB; -80 is off
    float bgmVolume = 0;
    bool vibration = true;
    int lastGrandprixId = -1;
    bool terms = false;
    RecordArray<bool> eventStopDatas;  // by banner group
    bool stageMode = false;
    int64_t trailerShopOpenTime = 0;
    RecordArray<int> trailerExtendCheck = RecordArray<int>(Define::Trailer_MaxCount);
    StageModeValue stageModeValue = StageModeValue::WoolMode;

    // Hands the volumes and the vibration switch to the device. Sound is only ever off by its volume.
    void Apply();

    // Leaves the push topics of every language, then joins those of the present language that the player accepts.
    // The callback runs once per topic joined, or once when there is none.
    static void FCMReset(const std::function<void()>& EndCallback = {});
    // The same for the advertising topics alone.
    static void FCMADReset(const std::function<void()>& EndCallback = {});

    RECORD("LocalData", ctrlType, gameTimeVariable, gameSupplyTimeRate, sfx, bgm, lngIndex, newsNotice, adsNotice,
           noticeTitle, noticeStop, noticeGrandprixStop, runtimePopularityStop, sfxVolume, bgmVolume, vibration,
           lastGrandprixId, terms, eventStopDatas, stageMode, trailerShopOpenTime, trailerExtendCheck, stageModeValue)
};
