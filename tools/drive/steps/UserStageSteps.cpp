// Steps for player-made stages: what the file chooser answers, what the canvas shows and what the gallery holds.
#include <fmt/format.h>

#include "engine/device/RecordingDesktop.h"
#include "local_servers/userstage/MadeUpStages.h"
#include "tools/drive/ServerStep.h"
#include "tools/drive/Session.h"
#include "userstage/editor/AC_Editor.h"

namespace drive {
namespace {

// The text is kept until the desktop is next asked for a picture, so this step has to run before
// the one that opens the chooser.
void ChoosePhoto(Session&, Arguments& arguments) {
    RecordingDesktop::Get().pictureToChoose = arguments.Text();
}
const Step choosePhoto("choose-photo", ChoosePhoto);

// Both sides are parsed before they are compared, so the spelling of the hex digits doesn't
// matter. A point outside the canvas leaves the word "nothing" as what was found, and the failure
// then shows it.
void CheckCell(Session& session, Arguments& arguments) {
    const Bitmap& cells = session.See("AC_Editor").Get<AC_Editor>()->Cells();
    const Vec2i cell(arguments.Point());
    const std::string wanted = arguments.Word();
    std::string found = "nothing";
    if (cells.Contains(cell.x, cell.y)) {
        const Color32 color = cells.At(cell.x, cell.y);
        // Alpha follows as two digits, so a half clear cell with alpha 128 ends in "80".
        found = fmt::format("{}{:02x}", color.ToColor().ToHex(), color.a);  // a faded cell is not the colour
    }
    if (Color::Parse(found) != Color::Parse("#" + wanted)) throw Failure("the cell holds " + found);
}
const Step canvasCell("canvas-cell", CheckCell);

// The season is looked up once, so all samples share it. They are numbered from 0: a count of 3
// publishes 0, 1 and 2, and a count of 0 publishes none.
void PublishSamples(const servers::Account& account, Arguments& arguments) {
    const int season = servers::Gallery(account.realm).RunningSeason();
    const int64_t count = arguments.Integer();
    for (int i = 0; i < count; ++i) servers::MadeUpStages::Publish(account, i, season);
}
const ServerStep published("published", PublishSamples);

void ReportAll(const servers::Account& account, Arguments& arguments) {
    const servers::Gallery gallery(account.realm);
    // The gallery is prepared for the running season before its stages are walked.
    gallery.Prepare(gallery.RunningSeason());
    const auto reports = static_cast<int>(arguments.Integer());
    // Sets the number outright and doesn't add to what a stage had.
    for (servers::PublishedStage& stage : gallery.stages) stage.data.set_report(reports);
}
const ServerStep reported("reported", ReportAll);

}  // namespace
}  // namespace drive
