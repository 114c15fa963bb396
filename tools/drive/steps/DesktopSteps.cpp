// Steps for the desktop around the game.
#include "engine/device/RecordingDesktop.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace drive {
namespace {

// From now on, what the game hands the browser is found unshowable, as on a desktop without one.
void NoBrowser(Session&, Arguments&) {
    RecordingDesktop::Get().hasBrowser = false;
}
const Step noBrowser("no-browser", NoBrowser);

// From now on the file chooser starts and ends at once without showing itself, as one that cannot read its arguments.
void ChooserFails(Session&, Arguments&) {
    RecordingDesktop::Get().chooserShows = false;
}
const Step chooserFails("chooser-fails", ChooserFails);

}  // namespace
}  // namespace drive
