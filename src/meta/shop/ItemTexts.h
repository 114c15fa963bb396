// What an item of any sort is called, and what it is for, in the current language.
#pragma once

#include <string>

class ItemTexts {
public:
    static std::string Name(int id);
    static std::string Description(int id);
    // "x3"
    static std::string Count(int count);
};
