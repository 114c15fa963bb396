// What the board's tests share: a play panel that only counts, and pictures written as text.
#pragma once

#include <string>
#include <vector>

#include "board/GamePlayInfo.h"
#include "board/rules/BoardRules.h"
#include "data/DataMgr.h"
#include "state/UserInfo.h"

// GoogleTest finds this by its name and argument type, so a failed comparison shows cells as text
// instead of raw bytes.
inline void PrintTo(Coordinate cell, std::ostream* out) {
    *out << cell.ToString();
}

// Serves as its own combo checker, so one object gathers everything the rules report. Nothing is
// acted on: losses and requests are only summed or listed, and a test may set any field
// beforehand, such as combo = 9 to make the next line the tenth.
struct TestHost : BoardHost, IComboCountChecker {
    bool IsPlaying() const override { return playing; }
    void SetPlaying(bool on) override { playing = on; }
    // Set only when the rules announce the end, so it shows more than a remaining count of zero
    // would.
    void GameClear() override { cleared = true; }
    float RemainingTime() const override { return time; }
    void AddPlayTime(float seconds) override { time += seconds; }
    IComboCountChecker& ComboCountChecker() override { return *this; }
    void AddScore(int points) override { score += points; }
    void SetScoreEffect() override {}
    void CompleteNode(int count) override { remaining -= count; }
    void SetRemainNode(int count) override { remaining = count; }
    // Exactly zero: a line counted twice would take the count below it, and the board would not be
    // clear.
    bool IsClear() const override { return remaining == 0; }
    void UseRequestStageItem(int, int consumCount, bool) override { requestedUses.push_back(consumCount); }
    void ShowItemUse(int) override {}
    void ShowAutoLineUse(int cellsToKnit) override { autoLineCounts.push_back(cellsToKnit); }
    // One fixed place for every landmark is enough, as flights need only somewhere to start or
    // end.
    Vec2 Locate(Landmark, int) const override { return {0, 400}; }

    void SetActive(bool) override {}
    void ComboTimePasse(float seconds) override { comboTimeLost += seconds; }
    // The new total is returned, not the amount added.
    int AddComboCount(int add, int) override { return combo += add; }
    int GetComboCount() override { return combo; }
    int AddComboCount_Quest(int add, int) override { return questCombo += add; }
    void CancelCombo_Quest() override { questCombo = 0; }

    bool playing = true;
    bool cleared = false;
    float time = 60;
    float comboTimeLost = 0;
    int score = 0;
    int remaining = 0;
    int combo = 0;
    int questCombo = 0;
    std::vector<int> requestedUses;
    std::vector<int> autoLineCounts;
};

constexpr EdtColor kRed{240, 110, 90, 255};
constexpr EdtColor kBlue{110, 180, 230, 255};

// "00 10 11": a digit of x and a digit of y for each cell.
inline Cells Path(std::string_view text) {
    Cells cells;
    // Each cell takes three characters with its separator, so "00 10" is read at 0 and 3. One
    // digit per axis limits such paths to cells 0 to 9.
    for (size_t i = 0; i < text.size(); i += 3) cells.emplace_back(text[i] - '0', text[i + 1] - '0');
    return cells;
}

inline void AddLine(FrameData& picture, const Cells& cells, EdtColor color = kRed) {
    LineData& line = picture.lineDatas.emplace_back(LineData{color, {}});
    // A cell is stored as a single number that depends on the width, so the picture's width must
    // be set before any line is added.
    for (const Coordinate cell : cells) line.linePoints.push_back(cell.GetPoint(picture.width));
}

inline FrameData Picture(int width, int height, std::initializer_list<std::string_view> lines = {}) {
    FrameData picture;
    // Sizes are kept in a byte, so neither may exceed 255.
    picture.width = static_cast<uint8_t>(width);
    picture.height = static_cast<uint8_t>(height);
    for (const std::string_view line : lines) AddLine(picture, Path(line));
    return picture;
}

// Line y is row y.
inline FrameData Rows(int width, int height) {
    FrameData picture = Picture(width, height);
    for (int y = 0; y < height; ++y) {
        Cells row;
        // Built from numbers rather than text, so a board may have more than ten rows. The ends of
        // row y are (0, y) and (width - 1, y).
        for (int x = 0; x < width; ++x) row.emplace_back(x, y);
        AddLine(picture, row);
    }
    return picture;
}

// As if the player had chosen that stage on the world map.
inline void SelectStage(int stage) {
    using enum LocalData::StageModeValue;
    // This state is static and would otherwise carry over from the test before.
    GamePlayInfo::Clear();
    // The line range is tested first, since its stages also lie above the start of the item range.
    UserInfo::localData.stageModeValue = stage >= Define::lineStageStartIdx   ? WoolMode
                                         : stage >= Define::itemStageStartIdx ? ItemMode
                                                                              : SpeedMode;
    const ChapterStage place = DataMgr::GetChapterStageValue(stage);
    UserInfo::chapterIdx = place.chapter;
    UserInfo::stageIdx = place.stage;
}
