// Chooses the language. The title loads its texts, so a choice leads back there.
#pragma once

#include "engine/widgets/Toggle.h"
#include "ui/PopupBase.h"

class Pop_Language : public PopupBase {
public:
    static void Create(std::function<void(Pop_Language*)> instanceCall = {});
    static void ChangeLanguage(int value);

private:
    void OnLoad() override;

    Children<Toggle> btn_languages{this, "btn_language"};  // by language index
};
