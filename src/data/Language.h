// The language indexes of the settings and of every array of translations.
#pragma once

struct Language {
    enum Index : int { NotChosen = -1, Korean, English, TraditionalChinese, Japanese, Vietnamese, Count };
};
