#include "tests/support/SharedState.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "engine/text/TextAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "state/account/AccountIdentity.h"

namespace {

constexpr const char* kFirstLanguage = "en";  // the text layout's and the numbers' before any is chosen

}  // namespace

SharedState::SharedState() : deployment(Deployment::Current()) {}

void SharedState::OnTestEnd(const testing::TestInfo&) {
    // Label::SetLanguage lays out the labels of a scene, and there is none now: its parts alone.
    TextLayout::SetLanguage(kFirstLanguage);
    SetNumberLanguage(kFirstLanguage);
    Label::SetTranslator(nullptr);
    Templates::ForgetPrebuilt();
    TextAtlas::Clear();
    Time::UseRealClock();
    Renderer::SetPixelsPerPoint(1);
    Deployment::SetCurrent(deployment);
    AccountIdentity::UseServers("", false);  // the game's own, as at the start
}
