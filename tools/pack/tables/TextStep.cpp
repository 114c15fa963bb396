// Merges content/texts/*.json, the names of the stages and chapters and the texts of the web pages into the two
// language files.
#include <cctype>
#include <set>
#include <sstream>

#include "data/Language.h"
#include "data/WebPage.h"
#include "foundation/KeyValues.h"
#include "tools/pack/stages/StageList.h"
#include "tools/pack/tables/ContentFiles.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

using Translations = RecordArray<std::string>;

// It becomes a language file of its own, so that a notice can be published without all other texts.
constexpr const char* kNoticeSource = "notice.json";

// Collects the numbers of the placeholders in a text: "{1} of {0:N0}" gives 0 and 1. As a set it
// ignores order and repeats, so a translation may move a placeholder or use it twice. A brace at
// the very end is harmless, because the character after the last one reads as a null character.
std::set<int> Placeholders(const std::string& text) {
    std::set<int> indexes;
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        if (text[at + 1] == '{') {
            // Steps over the second brace of an escaped pair. Without this, "{{0}}" would count as
            // placeholder 0.
            ++at;
        } else if (std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
            // stoi stops at the first character that is no digit, so "12:N0}" gives 12.
            indexes.insert(std::stoi(text.substr(at + 1)));
        }
    }
    return indexes;
}

void CheckTranslations(const fs::path& file, const std::string& key, const Translations& texts) {
    // Has to come first, because the loop below indexes the texts by language.
    if (texts.size() != Language::Count) {
        throw ContentError(
            file, fmt::format("\"{}\" has {} texts for {} languages", key, texts.size(), Language::kCodes.size()));
    }
    for (int language = 0; language < Language::Count; ++language) {
        const char* code = Language::kCodes[language];
        if (texts[language].empty()) throw ContentError(file, fmt::format("\"{}\" has no text in {}", key, code));
        if (Placeholders(texts[language]) != Placeholders(texts[Language::English])) {
            throw ContentError(file, fmt::format("\"{}\" has other placeholders in {} than in en", key, code));
        }
    }
}

// A page file as the game shows it: its title, and its text with a bullet before each item of a list.
std::pair<std::string, std::string> PageTexts(const fs::path& file) {
    // A missing file reads as empty and so gives an empty title, which CheckTranslations then
    // reports as having no text in that language.
    std::istringstream lines(Files::ReadText(file).value_or(""));
    std::string title;
    std::getline(lines, title);
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("- ")) line.replace(0, 2, "• ");
        text += (text.empty() ? "" : "\n") + line;
    }
    // Cuts blank lines at the end and keeps those between paragraphs: the lines "a", "", "b", ""
    // become "a", a blank line and "b". A page with blank lines alone gives an empty text.
    const size_t start = text.find_first_not_of('\n');
    text = start == text.npos ? "" : text.substr(start, text.find_last_not_of('\n') + 1 - start);
    return {title, text};
}

void PackTexts(const Folders& folders) {
    // Remembers each key with its first texts and the file they came from, across all three kinds
    // of sources.
    std::map<std::string, std::pair<Translations, fs::path>> defined;
    std::vector<KeyToTranslate> common;
    std::vector<KeyToTranslate> notice;

    // The first definition of a key decides which language file it goes to. A repeat with the same
    // texts is accepted without a second entry, so stages may share a name, while different texts
    // are an error that names both files.
    const auto define = [&](const fs::path& file, const std::string& key, const Translations& texts) {
        CheckTranslations(file, key, texts);
        const auto [entry, isNew] = defined.try_emplace(key, texts, file);
        const auto& [firstTexts, firstFile] = entry->second;
        if (isNew) {
            (file.filename() == kNoticeSource ? notice : common).push_back({key, texts});
        } else if (texts != firstTexts) {
            throw ContentError(file, fmt::format("\"{}\" has other texts in {}", key, firstFile.filename().string()));
        }
    };

    for (const fs::path& file : FilesBelow(folders.content / "texts", ".json")) {
        for (const auto& [key, texts] : ReadJson<std::map<std::string, Translations>>(file)) define(file, key, texts);
    }
    for (const StageList& list : ReadStageLists(folders.content)) {
        // A special list has no theme text of its own, but its stage names are still taken.
        if (!list.isSpecial) define(list.file, list.ThemeKey(), list.theme);
        for (const StageEntry& stage : list.stages) define(list.file, stage.NameKey(), stage.names);
    }
    // The English folder decides which pages exist, and every other language must have a file of
    // the same name.
    for (const fs::path& english : FilesBelow(folders.content / "pages" / "en", ".txt")) {
        const std::string name = english.stem().string();
        Translations titles;
        Translations texts;
        // Follows the order of kCodes, since CheckTranslations and the language files tell the
        // languages apart by position.
        for (const char* code : Language::kCodes) {
            auto [title, text] = PageTexts(folders.content / "pages" / code / english.filename());
            titles.push_back(std::move(title));
            texts.push_back(std::move(text));
        }
        define(english, WebPage::TitleKey(name), titles);
        define(english, WebPage::TextKey(name), texts);
    }
    WriteAsset(folders.resources / Language::kCommonFile, AsBytes(Json::ToText(common)));
    WriteAsset(folders.resources / Language::kNoticeFile, AsBytes(Json::ToText(notice)));
}

const PackStep step("texts", PackTexts);

}  // namespace
}  // namespace pack
