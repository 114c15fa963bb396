// The `lobby` step, with which most journeys begin: through the title, whatever it asks, to an undisturbed world map.
#include "engine/input/EventSystem.h"
#include "engine/scene/Scenes.h"
#include "local_servers/account/Tutorials.h"
#include "tools/drive/Finder.h"
#include "tools/drive/ServerStep.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

namespace drive {
namespace {

constexpr int kCalmFrames = 30;  // the lobby's first requests have been answered, and have opened their popups
constexpr int kMostPopups = 12;

bool InLobby() {
    return Scenes::ActiveName() == "Lobby";
}

// An account whose tutorials a script has arranged stays as it is.
void FinishTutorials(const servers::Account& account) {
    const servers::Tutorials tutorials(account);
    if (tutorials.Mask() == 0) tutorials.FinishAll();
}

// Waits for the title's next question; false when it goes on to a later one, or to the lobby, instead.
bool IsAsked(Session& session, const std::string& path) {
    session.WaitUntil("the title to go on", [] {
        return InLobby() || FindVisible("btnGuest") || FindVisible("Pop_NameCreate") || FindVisible("Pop_Terms");
    });
    return FindVisible(path) != nullptr;
}

void PassTitle(Session& session) {
    if (IsAsked(session, "btnGuest")) {
        session.Tap("btnGuest");
        session.Tap("SystemUI/btnOk");
        session.WaitUntil("the sign-in to succeed", [] { return !FindVisible("btnGuest"); });
    }
    if (IsAsked(session, "Pop_NameCreate")) {
        // Clients of one deployment need different names.
        const uint64_t seed = session.GetOptions().seed;
        session.Tap("Pop_NameCreate/input");
        Step::Run(session, seed == 1 ? "type Mitten" : fmt::format("type Knit{}", seed % 10000));
        session.Tap("Pop_NameCreate/btnOk");
        session.Tap("SystemUI/btnOk");
        session.WaitUntil("the nickname to be accepted", [] { return !FindVisible("Pop_NameCreate"); });
    }
    if (IsAsked(session, "Pop_Terms")) {
        for (const char* control : {"checkTerms", "checkPrivacy", "okBtn"}) session.Tap(control);
    }
    session.WaitUntil("the lobby", InLobby);
}

void ClosePopups(Session& session) {
    const auto hasPopup = [] { return SystemUI::HasPopup() || (UIMgr::Instance && UIMgr::Instance->HasPopup()); };
    for (int closed = 0; closed <= kMostPopups; ++closed) {
        int calm = 0;
        session.WaitUntil("the lobby to settle", [&] {
            calm = EventSystem::Enabled() ? calm + 1 : 0;
            return calm > kCalmFrames;
        });
        if (!hasPopup()) return;
        session.Press(Key::Back);
    }
    throw Failure("the back key does not close the lobby's popups");
}

// "lobby as-is" leaves the tutorials alone, and ends as soon as the lobby is there.
const Step lobby("lobby", [](Session& session, Arguments& arguments) {
    const bool asIs = !arguments.Empty();
    if (asIs && arguments.Word() != "as-is") throw Failure("the only option is as-is");

    servers::LocalServers* localServers = session.GetGame().Servers();
    if (localServers && !asIs) localServers->Arrange(FinishTutorials);
    PassTitle(session);
    if (!asIs) ClosePopups(session);
});

const Step dismiss("dismiss", [](Session& session, Arguments&) { ClosePopups(session); });

}  // namespace
}  // namespace drive
