/*
 * Checks a nickname locally and hands it to the listeners of onSearch, then locks the button for a
 * while.
 */
#include "meta/friends/FriendSearchBar.h"

#include "data/DataMgr.h"
#include "engine/text/Unicode.h"
#include "engine/time/Timers.h"
#include "meta/account/NicknameFilter.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(FriendSearchBar);

namespace {

constexpr double kSearchCooldownSeconds = 5;

}  // namespace

// A symbol is refused only at the end of the name; elsewhere it merely finds nobody.
const char* FriendSearchBar::ProblemWith(std::string_view name) {
    // Has to come first, since the next test takes the last character of the decoded name, and an
    // empty name has none.
    if (name.empty()) return "_friends_search_empty";
    if (Unicode::HasWhiteSpace(name) || !NicknameFilter::IsAllowed(Unicode::Decode(name).back())) {
        return "_friends_search_spchar";
    }
    // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
    // two.
    const int length = Unicode::Utf16Length(name);
    const bool fits = length >= NicknameFilter::kMinLength && length <= NicknameFilter::kMaxLength;
    return fits ? nullptr : "_friends_search_check_count";
}

void FriendSearchBar::OnLoad() {
    btnSearch->onClick.Add(this, &FriendSearchBar::Search);
    // Goes through the button instead of calling Search, which doesn't test the cooldown itself.
    inputSearch->onSubmit.Add(this, [this] { btnSearch->Click(); });
}

void FriendSearchBar::Search() {
    if (const char* problem = ProblemWith(inputSearch->Text())) return SystemUI::ShowToast(DataMgr::GetString(problem));

    // Reached only with an acceptable name, so a refused one costs no waiting time.
    btnSearch->SetInteractable(false);
    Timers::After(this, kSearchCooldownSeconds, [this] { btnSearch->SetInteractable(true); });
    onSearch.Raise(inputSearch->Text());
}
