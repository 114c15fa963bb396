// A language file is a JSON array of KeyToTranslate records. The common one is large and read as the title starts,
// so it is read for one language at a time, without building the whole document first.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using LanguageTexts = std::vector<std::pair<std::string, std::string>>;  // key and text, in file order

// The texts of language `lngIdx`, up to the first record that has none in that language. Reads as leniently as
// Json::Parse<std::vector<KeyToTranslate>> and throws FormatError where that would.
LanguageTexts ReadLanguageFile(std::string_view text, int lngIdx);
