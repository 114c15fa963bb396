// Which pictures hang on the photo wall under its two filters, and in which rows each chapter lies.
#pragma once

#include <vector>

struct PhotoWall {
    static constexpr int kColumns = 4;

    bool showsNormal = true;
    bool showsSpecial = true;

    // Each chapter's normal stages, then its special ones.
    std::vector<int> StageIds(int chapterCount) const;
    int FirstRow(int chapter) const;
    // `row` is the one at the top of the view.
    bool IsInView(int chapter, int row) const;
};
