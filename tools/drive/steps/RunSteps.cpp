#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"
#include "ui/PopupBase.h"
#include "ui/UIMgr.h"

namespace drive {
namespace {

int64_t HoursToMs(double hours) {
    return std::llround(hours * 60 * 60 * 1000);
}

const Step run("run", [](Session& session, Arguments& arguments) { session.RunFor(arguments.Number()); });

const Step skip("skip", [](Session& session, Arguments& arguments) {
    Time::Skip(HoursToMs(arguments.Number()));
    session.Step();
});

const Step repeat("repeat", [](Session& session, Arguments& arguments) {
    const int64_t count = arguments.Integer();
    const std::string line = arguments.Text();
    for (int64_t i = 0; i < count; ++i) Step::Run(session, line);
});

const Step restart("restart", [](Session&, Arguments& arguments) {
    throw Restart{.laterMs = arguments.Empty() ? 0 : HoursToMs(arguments.Number())};
});

const Step kill("kill", [](Session&, Arguments&) { throw Restart{.killed = true}; });

// The window manager closes the window. Where the game quits at once, the script goes on as after `restart`; where
// it asks first, it goes on in this game.
const Step close("close", [](Session& session, Arguments&) {
    Engine::RequestClose();
    if (Engine::QuitRequested()) throw Restart{};
    session.Step();
});

const Step quits("quits",
                 [](Session& session, Arguments&) { session.WaitUntil("the game to quit", Engine::QuitRequested); });

const Step expectError("expect-error",
                       [](Session& session, Arguments& arguments) { session.ExpectError(arguments.Text()); });

const Step open("open", [](Session& session, Arguments& arguments) {
    session.Step();  // a scene that is about to be loaded would take it away
    Node* node = Templates::Instantiate(arguments.Word(), UIMgr::Instance ? UIMgr::Instance->rootPopup.Get() : nullptr);
    if (auto* popup = node->Get<PopupBase>()) {
        popup->Open();
    } else {
        node->SetActive(true);
    }
    session.Step();
});

}  // namespace
}  // namespace drive
