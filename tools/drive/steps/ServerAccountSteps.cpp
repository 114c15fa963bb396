// The `server` steps that arrange and inspect the player's account.
#include <google/protobuf/text_format.h>

#include "local_servers/account/Credentials.h"
#include "local_servers/account/DailyRefresh.h"
#include "local_servers/account/MadeUpPlayers.h"
#include "local_servers/account/Profile.h"
#include "local_servers/account/Tutorials.h"
#include "local_servers/books/Inventory.h"
#include "local_servers/books/Mailbox.h"
#include "local_servers/books/Missions.h"
#include "local_servers/books/SeasonPass.h"
#include "local_servers/meta/FriendKinds.h"
#include "local_servers/realm/Refusal.h"
#include "local_servers/stages/Progress.h"
#include "tools/drive/ServerStep.h"

namespace drive {
namespace {

using servers::Account;

int Int(Arguments& arguments) {
    return static_cast<int>(arguments.Integer());
}

int IntOr(Arguments& arguments, int fallback) {
    // The fallback applies only when no words are left, so an optional number has to come last in
    // its step.
    return arguments.Empty() ? fallback : Int(arguments);
}

// The names must match exactly, in lower case.
World WorldNamed(const std::string& name) {
    if (name == "speed") return World::Speed;
    if (name == "item") return World::Item;
    if (name == "line") return World::Line;
    throw Failure("the worlds are speed, item and line");
}

// The text in what runs straight into the number: "a count of item 5 of" gives "the servers have a
// count of item 5 of 3, not 4".
void ExpectEqual(const std::string& what, int64_t actual, int64_t expected) {
    if (actual != expected) throw Failure(fmt::format("the servers have {} {}, not {}", what, actual, expected));
}

const ServerStep progress("progress", [](const Account& account, Arguments& arguments) {
    const World world = WorldNamed(arguments.Word());
    // Read in a statement of its own, because each read uses up a word and C++ does not fix the
    // order in which function arguments are evaluated. "speed 5 2" must give a count of 5 and 2
    // medals, never the reverse. Without the last number, kMostMedals stands in.
    const int count = Int(arguments);
    servers::Progress(account).ClearFirst(world, count, IntOr(arguments, servers::Progress::kMostMedals));
});

const ServerStep bought("bought", [](const Account& account, Arguments& arguments) {
    servers::Progress(account).record.results[Int(arguments)].isBought = true;
});

const ServerStep lineChapter("line-chapter", [](const Account& account, Arguments& arguments) {
    servers::Progress(account).record.lastOpenLineChapter = Int(arguments);
});

const ServerStep interrupted("interrupted", [](const Account& account, Arguments& arguments) {
    servers::Progress(account).record.interruptedStage = Int(arguments);
});

const ServerStep give("give", [](const Account& account, Arguments& arguments) {
    // Read before the call for the same reason as in `progress`; the count that may follow is 1
    // when left out.
    const int id = Int(arguments);
    servers::Inventory(account).Give(id, IntOr(arguments, 1));
});

const ServerStep set("set", [](const Account& account, Arguments& arguments) {
    const int id = Int(arguments);
    servers::Inventory(account).SetCount(id, Int(arguments));
});

const ServerStep passExp("pass-exp", [](const Account& account, Arguments& arguments) {
    // Replaces the stored experience; the number is not added to it.
    servers::SeasonPass(account).Info().set_exp(arguments.Integer());
});

const ServerStep mission("mission", [](const Account& account, Arguments& arguments) {
    const int id = Int(arguments);
    servers::Require(servers::Missions(account).AdvanceAndTell(id, Int(arguments)));
});

const ServerStep mail("mail", [](const Account& account, Arguments& arguments) {
    // The script gives id, count and then perhaps the kind of mail, while Send takes the kind
    // first. Reading id and count beforehand keeps the script's order.
    const int id = Int(arguments);
    const int count = Int(arguments);
    servers::Mailbox(account).Send(IntOr(arguments, servers::Mail::kGift), id, count);
});

const ServerStep name("name", [](const Account& account, Arguments& arguments) {
    servers::Profile::Of(account).Rename(arguments.Text());
});

const ServerStep tutorials("tutorials", [](const Account& account, Arguments& arguments) {
    const servers::Tutorials steps(account);
    // Has to come before the loop, or it would finish again what the loop forgets. With no numbers
    // given, all tutorials stay finished.
    steps.FinishAll();
    while (!arguments.Empty()) steps.Forget(Int(arguments));
});

const ServerStep askedBy("asked-by", [](const Account& account, Arguments& arguments) {
    const std::string asker = arguments.Text();
    for (const Account& player : servers::MadeUpPlayers::All(account.realm)) {
        // The name must match in full, case included, and the first player that bears it asks. The
        // made-up player is the one who asks and the account the one who is asked.
        if (servers::Profile::Of(player).name == asker) return servers::AskToBefriend(player, account);
    }
    throw Failure("no made-up player is called " + asker);
});

const ServerStep offerSkip("offer-skip", [](const Account& account, Arguments&) {
    servers::Profile::Of(account).maySkipTutorials = true;
});

const ServerStep suspend("suspend", [](const Account& account, Arguments& arguments) {
    // The reason is given as its number in StopReasonType, and is 0 when left out.
    servers::Credentials(account).Suspend(static_cast<OneMessage::StopReasonType>(IntOr(arguments, 0)));
});

const ServerStep refresh("refresh", [](const Account& account, Arguments&) { servers::PushDailyRefresh(account); });

const ServerStep push("push", [](const Account& account, Arguments& arguments) {
    OneMessage message;
    // Takes the message in protobuf's text format. Malformed text or a field that the message does
    // not have makes the parse fail, and then nothing is pushed.
    if (!google::protobuf::TextFormat::ParseFromString(arguments.Text(), &message)) throw Failure("that is no message");
    account.Push(message);
});

const ServerStep holds("holds", [](const Account& account, Arguments& arguments) {
    const int id = Int(arguments);
    ExpectEqual(fmt::format("a count of item {} of", id), servers::Inventory(account).Count(id), arguments.Integer());
});

const ServerStep cleared("cleared", [](const Account& account, Arguments& arguments) {
    const servers::StageResult result = servers::Progress(account).ResultOf(Int(arguments));
    if (!result.isCleared) throw Failure("the servers have no clear of that stage");
    // Without a number the result is compared with itself, so the step then checks only that the
    // stage is cleared.
    ExpectEqual("a medal count of", result.medals, IntOr(arguments, result.medals));
});

}  // namespace
}  // namespace drive
