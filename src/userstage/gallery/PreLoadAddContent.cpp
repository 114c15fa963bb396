/*
 * Polls the shared request state once the page starts, then builds the page or closes it; coming
 * back to the front redraws only a page that was built.
 */
#include "userstage/gallery/PreLoadAddContent.h"

#include "ui/SystemUI.h"

namespace {

// The loading indicator, for as long as this lives.
struct Veil {
    Veil() { SystemUI::SetLoading(true); }
    ~Veil() { SystemUI::SetLoading(false); }
};

}  // namespace

Routine PreLoadAddContent::AwaitList(std::function<void(bool)> onOutcome) {
    {
        const Veil veil;
        co_await Until([] { return ac_state != AC_State::ReceieveWaite; });
    }
    // The state goes back to Setup before the callback runs, so a request that the callback starts
    // isn't overwritten.
    onOutcome(std::exchange(ac_state, AC_State::Setup) != AC_State::ReceieveFeaild);
}

void PreLoadAddContent::OnStart() {
    Routine::Run(this, AwaitList([this](bool succeeded) {
                     isSetUp = succeeded;
                     if (succeeded) {
                         SetUp();
                     } else {
                         Close();
                     }
                 }));
}

void PreLoadAddContent::OnFront() {
    if (isSetUp) Refresh();
}
