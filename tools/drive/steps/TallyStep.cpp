// The step that makes the trailers' weekly tally at once.
#include "local_servers/trailer/WeeklyTally.h"
#include "tools/drive/ServerStep.h"

namespace drive {
namespace {

const ServerStep kTally("tally", [](const servers::Account& account, Arguments& arguments) {
    servers::WeeklyTally::Run(account);
    if (!arguments.Empty()) servers::WeeklyTally::SetScore(account, 0, static_cast<int>(arguments.Integer()));
});

}  // namespace
}  // namespace drive
