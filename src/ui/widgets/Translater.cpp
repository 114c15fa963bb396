/*
 * Sets the label from a key or a plain text and subscribes to language changes only while a key is
 * shown. An empty string leaves text, key and subscription as they are.
 */
#include "ui/widgets/Translater.h"

#include "data/DataMgr.h"

REGISTER_COMPONENT(Translater);

void Translater::Configure(Attributes& attributes) {
    attributes.Read("playOnStart", playOnStart);
    attributes.Read("stringKey", stringKey);
}

void Translater::OnCreate() {
    if (playOnStart) SetString(stringKey);
}

void Translater::SetString(const std::string& keyOrString) {
    if (keyOrString.empty()) return;
    const bool isKey = keyOrString.starts_with('_');
    if (isKey) {
        stringKey = keyOrString;
        SetString();
    } else {
        text->SetText(keyOrString);
        stringKey.clear();
    }
    Registration(isKey);
}

void Translater::SetString() {
    // The label's present text is handed over as the fallback.
    if (!stringKey.empty()) text->SetText(DataMgr::GetString(stringKey, text->Text()));
}

void Translater::CheckAfterSetString() {
    if (node->ActiveInHierarchy()) SetString();
}

void Translater::Registration(bool regist) {
    // The check for an active subscription keeps repeated keys from adding a second handler.
    if (!regist) {
        registration.Cancel();
    } else if (!registration.Active()) {
        // With playOnStart the label follows the language even while hidden; otherwise only if it
        // is active at the change.
        registration =
            DataMgr::OnChangeLanguage.Add(this, [this] { playOnStart ? SetString() : CheckAfterSetString(); });
    }
}
