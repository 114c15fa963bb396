#pragma once

#include <cstdint>

#include "foundation/Record.h"
#include "protocol/Protocol.h"

// The monthly season: the player's pass, and the grand prix that runs with it.
class PlayerSeason {
public:
    // Up to which level the player has seen the pass's two tracks. Kept on the device.
    struct NewPass {
        int checkedFree = 0;
        int checkedPass = 0;
        int curSeason = 0;

        // For the running season.
        void Clear();

        RECORD("UserInfo+NewPass", checkedFree, checkedPass, curSeason)
    };

    static NewPass newPass;
    static inline int passPatternIndex = 0;

    static SeasonPassInfo& seasonInfo();
    static int64_t PassTotalExp() { return seasonInfo().exp(); }
    static void SetPassTotalExp(int64_t exp) { seasonInfo().set_exp(exp); }
    // The level, from 1, and the experience within it.
    static int PassRate();
    static int64_t PassExp();
    // The level of the next reward to claim on each track.
    static int FreeReward() { return seasonInfo().freereward() + 1; }
    static int PassReward() { return seasonInfo().passreward() + 1; }
    // There is a reward to claim.
    static bool IsNewPass();
    static void AddClearReward(int passExp);
    static void SaveNewPass();

    // In milliseconds.
    static int64_t SeasonRemaining();
    static void ResetSeason();
    // Starts the next season, and answers true, when the server time of a reply lies in it.
    static bool ChangeSeasonCheck(int64_t timeMs);

    static int grandprixId();
    // True once for each new grand prix.
    static bool isGrandprixChanged();

private:
    friend class UserInfo;

    static void LoadNewPass();
    static void StartDay(int patternIndex);

    // A daily refresh has come since the account's record, so passPatternIndex is that of the record's season.
    static inline bool isPatternKnown = false;
};
