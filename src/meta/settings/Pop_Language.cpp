/*
 * Marks the toggle of the stored language, and on a choice saves the new index and restarts from
 * the title.
 */
#include "meta/settings/Pop_Language.h"

#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(Pop_Language);

void Pop_Language::Create(std::function<void(Pop_Language*)> instanceCall) {
    PopupBase::Create<Pop_Language>("Pop_Language", std::move(instanceCall));
}

void Pop_Language::OnLoad() {
    for (int language = 0; language < btn_languages.size(); ++language) {
        btn_languages[language]->SetIsOnWithoutNotify(language == UserInfo::localData.lngIndex);
        btn_languages[language]->onClick.Add(this, [language] { ChangeLanguage(language); });
    }
}

void Pop_Language::ChangeLanguage(int value) {
    UserInfo::localData.lngIndex = value;
    UserInfo::SaveLocalData();
    // The loaded texts are dropped after the new index is saved and before the title, which then
    // loads them in the new language.
    DataMgr::ClearLangauge();
    UserInfo::KeepWorldAtSignIn = true;
    NWMgr::GotoTitle(false);
}
