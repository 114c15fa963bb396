#pragma once

#include <string>

// One text in every language.
struct LocalizeTable {
    std::string Key;
    std::string KOR;
    std::string ENG;
    std::string Japanese;
    std::string Vietmanse;
    std::string Chinesetraditional;
};
