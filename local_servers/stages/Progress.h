// A player's results in the three worlds, the special stages and the grand prix, by global stage number.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/Record.h"
#include "local_servers/realm/Account.h"

namespace servers {

struct StageResult {
    bool isBought = false;  ///< special stages only
    bool isCleared = false;
    int medals = 0;
    /// In the line world a play time in milliseconds, so that less is better.
    int best = 0;
    int64_t bestAtMs = 0;
    RECORD("StageResult", isBought, isCleared, medals, best, bestAtMs)
};

class Progress {
public:
    static constexpr int kNoStage = -1;
    static constexpr int kMostMedals = 3;

    struct Record {
        std::map<int, StageResult> results;
        int lastOpenLineChapter = 0;
        /// Started, and neither cleared nor given up.
        int interruptedStage = kNoStage;
        /// Starting that stage again is free, once, after a sign-in has offered it.
        bool mayResume = false;
        RECORD("Progress", results, lastOpenLineChapter, interruptedStage, mayResume)
    };

    explicit Progress(const Account& account);

    /// Whether the number is that of a built-in stage.
    static bool Exists(const GameTables& tables, int stage);

    StageResult ResultOf(int stage) const;
    /// Keeps the better of the old and the new result.
    void RecordClear(int stage, int medals, int score) const;
    /// Invents results for the first `count` stages of a world, and opens their chapters.
    void ClearFirst(World world, int count, int medals) const;

    int Medals() const;
    int ClearedSpecialStages() const;
    /// How a text of top stages is read: each number at its place (a friend's description), or each sorted into its
    /// world by its range (a stage's ranking), where the number before a world's first falls into the world below.
    enum class Read { ByPlace, ByRange };
    /// "speed/item/line": each world's furthest cleared stage; where none is, the number before its first, or -1 for
    /// a text read by range, which skips it.
    std::string TopStagesText(Read read) const;

    Record& record;

private:
    Realm& realm;
};

}  // namespace servers
