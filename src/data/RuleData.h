// The tunable rules of play and their formulas. Scores depend on every step being a 32-bit float, in the order written.
#pragma once

#include <string>

#include "data/FrameData.h"
#include "data/tables/WorldTables.h"

namespace PuzzleData {

struct RuleData {
    struct StandTime {
        int pixels = 0;
        float basePlayTime = 0;
    };

    // What a completed line of drawCount cells earns.
    float GetComboAdd_ComboTime(int drawCount, int comboCount) const;
    float GetComboAdd_PlayTime(int drawCount, int comboCount) const;
    int GetDrawPoint(int drawCount) const;

    // Time limits, in seconds. The game times add the player's bonus.
    static StandTime GetStandTime(const FrameData& picture);
    int GetPuzzleWorldBaseTime(const FrameData& picture) const;
    int GetItemWorldBaseTime(const FrameData& picture) const;
    float GetPuzzleWorldGameTime(const FrameData& picture) const;
    float GetItemWorldGameTime(const FrameData& picture) const;

    // In the world that the player has selected, or in a given one.
    int GetFinalTargetScore(const FrameData& picture) const;
    int GetFinalTargetScore(const FrameData& picture, World world) const;

    int GetClearAddPoint_Combo(int maxCombo) const;
    int GetClearAddPoint_Hart(int obtainHartCoin) const;
    int GetClearAddPoint_RemainTime(float remainingTime) const;

    // When a table leaves it empty, DataMgr fills in the deployment's address.
    std::string mapDownloadUrl;
    int firstAdViewCount = 3;
    int secondAdViewCount = 1;
    int galleryWarningLimit = 10;
    int max_AutoDrawer = 20;
    int adView_AutoDrawer_AddCount = 15;
    int max_Hint = 10;
    int adView_Hint_AddCount = 3;
    RecordArray<int> combo10_RDC_Custom{1, 2, 3, 4, 5};  // by the picture's width class
    float item30001Time = 3;
    float item30002Time = 20;
    int item30003Count = 1;
    int item30003Limit = 2;

    float comboTime = 15;
    float comboFaieldRisk = 5;
    float comboAddTime_x1 = 0.03f;
    float comboAddTime_x2 = 1;
    float comboAddTime_x3 = 0.01f;
    float comboAddTime_x4 = 25;

    float drawLine_addPoint_x = 10;
    float drawLine_addTime_x1 = 0.02f;
    float drawLine_addTime_x2 = 0.00004f;
    float drawLine_addTime_x3 = 0.5f;
    float drawLine_addTime_x4 = 0.002f;

    float ts_pixel_x = 10;
    float ts_lineCount_x1 = 0.7f;
    float ts_lineCount_x2 = 100;
    float ts_playTime_x = 10;
    float ts_hartcoin_x = 2100;
    float ts_finalRate_x = 1.2f;

    float cap_combo_x = 100;
    float cap_hart_x = 300;
    float cap_remainTime_x = 40;

    float playTime_x1 = 7.8f;
    float playTime_x2 = 0.012f;
    float playTime_x3 = 1.15f;
    float playTime_x4 = 30;
    float playTime_x5 = 30;
    float playTime_x6 = 0.16f;

    float playTime_iw_x1 = 7.8f;
    float playTime_iw_x2 = 0.012f;
    float playTime_iw_x3 = 1.15f;
    float playTime_iw_x4 = 30;
    float playTime_iw_x5 = 30;
    float playTime_iw_x6 = 0.16f;

    RECORD("PuzzleData.RuleData", mapDownloadUrl, firstAdViewCount, secondAdViewCount, galleryWarningLimit,
           max_AutoDrawer, adView_AutoDrawer_AddCount, max_Hint, adView_Hint_AddCount, combo10_RDC_Custom,
           item30001Time, item30002Time, item30003Count, item30003Limit, comboTime, comboFaieldRisk, comboAddTime_x1,
           comboAddTime_x2, comboAddTime_x3, comboAddTime_x4, drawLine_addPoint_x, drawLine_addTime_x1,
           drawLine_addTime_x2, drawLine_addTime_x3, drawLine_addTime_x4, ts_pixel_x, ts_lineCount_x1, ts_lineCount_x2,
           ts_playTime_x, ts_hartcoin_x, ts_finalRate_x, cap_combo_x, cap_hart_x, cap_remainTime_x, playTime_x1,
           playTime_x2, playTime_x3, playTime_x4, playTime_x5, playTime_x6, playTime_iw_x1, playTime_iw_x2,
           playTime_iw_x3, playTime_iw_x4, playTime_iw_x5, playTime_iw_x6)
};

}  // namespace PuzzleData

using PuzzleData::RuleData;
