// Changes the nickname, which the holder of the season pass may do once a season.
#pragma once

#include "meta/account/NicknamePopup.h"

class Pop_NameChange : public NicknamePopup {
public:
    static void Create(std::function<void(Pop_NameChange*)> instanceCall);

protected:
    void OnCreate() override;

private:
    void Confirm(const std::string& name) override;
    void ShowRemainingTime();

    Child<Label> remainTime{this, "remainTime"};

    int64_t remainingMs = 0;
};
