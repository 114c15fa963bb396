// The development grant, which no screen of the game asks for: `grant ID N` asks the servers for N of an item.
#include "net/NWMgr.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace drive {
namespace {

void Grant(Session& session, Arguments& arguments) {
    const auto id = static_cast<int>(arguments.Integer());
    NWMgr::Send_Cheat(id, static_cast<int>(arguments.Integer()));
    session.Step();
}
const Step grant("grant", Grant);

}  // namespace
}  // namespace drive
