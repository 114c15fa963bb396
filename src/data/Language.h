// The language indexes of the settings and of every array of translations.
#pragma once

#include <array>

struct Language {
    enum Index : int { NotChosen = -1, Korean, English, TraditionalChinese, Japanese, Vietnamese, Count };

    static constexpr std::array<const char*, Count> kCodes{"ko", "en", "zh", "ja", "vi"};

    // The two language files. Where both have a key, the common one holds.
    static constexpr const char* kCommonFile = "data/lngcommon";
    static constexpr const char* kNoticeFile = "data/lngnotice";
};
