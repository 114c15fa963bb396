// One player's place after a round, apart from the match state, which goes on changing.
#pragma once

#include <string>

#include "board/GamePlayInfo.h"

struct RoundRankInfo {
    explicit RoundRankInfo(const PlayerEx& entry)
        : isFailed(entry.isFailer),
          yarnId(entry.player.characterid()),
          name(entry.player.name()),
          rank(entry.rank),
          idx(entry.player.idx()),
          isPass(entry.player.ispass()),
          uuid(entry.player.guid()) {}

    bool isFailed;
    int yarnId;
    std::string name;
    int rank;
    int idx;
    bool isPass;
    std::string uuid;
};
