// Asks a new player for a nickname, on the title.
#pragma once

#include "meta/account/NicknamePopup.h"

class Pop_NameCreate : public NicknamePopup {
private:
    void Confirm(const std::string& name) override;
    void Send(const std::string& name);
};
