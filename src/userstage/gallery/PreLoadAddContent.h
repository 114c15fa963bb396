#pragma once
// A page that shows a list which its opener has asked the server for. It waits behind the loading indicator, and then
// builds itself or closes.

#include "ui/AddContent.h"

class PreLoadAddContent : public AddContent {
public:
    enum class AC_State { ReceieveWaite, ReceieveSuccess, ReceieveFeaild, Setup };

    // How the latest list request went; Setup once a screen has taken that in. Only one screen waits at a time.
    static inline AC_State ac_state = AC_State::Setup;

    // Keeps the indicator on until the outcome is known, or the waiting screen is gone.
    static Routine AwaitList(std::function<void(bool succeeded)> onOutcome);

    void OnFront() override;

protected:
    void OnStart() override;

    virtual void SetUp() {}
    // Redraws the page when it comes back to the front.
    virtual void Refresh() {}

private:
    bool isSetUp = false;
};
