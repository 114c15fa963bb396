// The forms of the `server` step that arrange a player's yarn characters.
#include "local_servers/books/Yarns.h"
#include "local_servers/trailer/Trailers.h"
#include "tools/drive/ServerStep.h"

namespace drive {
namespace {

using servers::Account;

const ServerStep grownYarns("grown-yarns", [](const Account& account, Arguments& arguments) {
    const servers::Yarns yarns(account);
    while (!arguments.Empty()) {
        const int id = static_cast<int>(arguments.Integer());
        // Looked up before anything is added, so an unknown id throws without leaving that yarn
        // half made. The ids before it stay added.
        const YarnRate rate = account.realm.tables.yarnDatasDIc.at(id).rate;
        yarns.Add(id, 1);
        // Sets the experience to the first entry in the table for the yarn's rate. Owned needs the
        // yarn that the line above added.
        yarns.Owned(id).set_exp(Define::yarnNeedExp.at(static_cast<size_t>(rate)).front());
    }
});

const ServerStep camperYarn("camper-yarn", [](const Account& account, Arguments& arguments) {
    const int id = static_cast<int>(arguments.Integer());
    servers::Yarns(account).Add(id, 1);
    constexpr Vec2i kFrontCorner{8, 8};
    // The yarn goes to the first trailer, and at() throws if there is none.
    servers::Trailers::SetYarn(servers::Trailers::Of(account).cars.at(0), {id, kFrontCorner, false});
});

}  // namespace
}  // namespace drive
