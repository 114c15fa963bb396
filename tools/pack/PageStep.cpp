// The web pages of the local page server: content/pages/<language>/<page>.txt, the same pages in every language.
#include <fmt/format.h>

#include "data/Language.h"
#include "engine/storage/Files.h"
#include "tools/pack/PackStep.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// The English folder decides which pages are checked. The copy comes last, so a faulty page stops
// the step before the resources are touched.
void PackPages(const Folders& folders) {
    const fs::path pages = folders.content / "pages";
    for (const fs::path& english : FilesBelow(pages / "en", ".txt")) {
        for (const char* code : Language::kCodes) {
            const fs::path file = pages / code / english.filename();
            // A missing translation reads as empty text and fails the check below.
            const std::string text = Files::ReadText(file).value_or("");
            const size_t titleEnd = text.find('\n');
            // "Title\n \n" is refused, as only blanks follow the title; "Title\nText" passes.
            if (titleEnd == 0 || titleEnd == text.npos || text.find_first_not_of(" \n", titleEnd) == text.npos) {
                throw ContentError(file, "a page needs a title on its first line, and a text below");
            }
        }
    }
    MirrorFolder(pages, folders.resources / "pages");
}

const PackStep step("pages", PackPages);

}  // namespace
}  // namespace pack
