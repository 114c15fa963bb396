/*
 * Works out the wall's layout by arithmetic alone, from the two filters and fixed chapter sizes.
 */
#include "lobby/photos/PhotoWall.h"

#include "data/Define.h"

namespace {
constexpr int kNormalPerChapter = 20;
constexpr int kSpecialPerChapter = 2;
constexpr int kRowsAhead = 2;  // a chapter counts as in view before its first row has reached the top
}  // namespace

std::vector<int> PhotoWall::StageIds(int chapterCount) const {
    std::vector<int> ids;
    const auto append = [&](int first, int count) {
        for (int i = 0; i < count; ++i) ids.push_back(first + i);
    };
    for (int chapter = 0; chapter < chapterCount; ++chapter) {
        if (showsNormal) append(chapter * kNormalPerChapter, kNormalPerChapter);
        if (showsSpecial) append(Define::bigStageStartIdx + chapter * kSpecialPerChapter, kSpecialPerChapter);
    }
    return ids;
}

int PhotoWall::FirstRow(int chapter) const {
    const int perChapter = (showsNormal ? kNormalPerChapter : 0) + (showsSpecial ? kSpecialPerChapter : 0);
    // With both filters on, chapter 1 starts at picture 22, in row 22 / 4 = 5, which it shares
    // with the end of chapter 0.
    return chapter * perChapter / kColumns;
}

bool PhotoWall::IsInView(int chapter, int row) const {
    if (!showsNormal) return chapter % 2 == 0 && row == FirstRow(chapter);  // two chapters share a row
    // With normal stages alone, chapter 1 starts in row 5 and chapter 2 in row 10, so chapter 1
    // counts for top rows 3 to 7.
    return row + kRowsAhead >= FirstRow(chapter) && row + kRowsAhead < FirstRow(chapter + 1);
}
