#include "userstage/StageTexts.h"

#include "data/DataMgr.h"
#include "data/UserStageRules.h"
#include "ui/SystemUI.h"

// Another player's stage may bring a difficulty that this version has no text for: it is named by its key.
std::string StageTexts::Difficulty(int difficulty) {
    const std::string key = Format("_difficulty_lv_{0}", difficulty);
    return DataMgr::FindString(key).value_or(key);
}

std::string StageTexts::Author(const std::string& userName) {
    return userName == UserStageRules::kDeletedAuthor ? DataMgr::GetString("_resigned_account") : userName;
}

std::string StageTexts::Winners(int season) {
    return Format(DataMgr::GetString("_quarter_grandprix"), season + 1);
}

void StageTexts::Toast(std::string_view key) {
    SystemUI::ShowToast(DataMgr::GetString(key));
}

void StageTexts::Popup(std::string_view key, Action onAnswer) {
    SystemUI::ShowPopup(DataMgr::GetString(key), SystemPopup::Type::Ok,
                        [onAnswer = std::move(onAnswer)](auto) { Call(onAnswer); });
}
