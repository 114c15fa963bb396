// The `server` steps that make things go wrong.
#include <algorithm>
#include <cctype>
#include <map>

#include "assets/AssetNames.h"
#include "foundation/Json.h"
#include "foundation/KeyValues.h"
#include "local_servers/LoginServer.h"
#include "local_servers/content/ContentServer.h"
#include "local_servers/wire/Faults.h"
#include "tools/drive/ServerStep.h"

namespace drive {
namespace {

using servers::Fault;
using servers::LocalServers;

constexpr size_t kLanguages = 5;

OneMessage::Type KindNamed(std::string name) {
    // Type_Parse matches case, so upper-casing lets a script write the kind in small letters.
    // toupper is undefined for negative values, hence the unsigned char.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    OneMessage::Type kind;
    if (!OneMessage::Type_Parse(name, &kind)) throw Failure(name + " is no kind of message");
    return kind;
}

/// KIND, then what the effect needs, then how many times.
template <Fault::Effect kEffect>
void AddFault(LocalServers& localServers, Arguments& arguments) {
    Fault fault{.effect = kEffect, .kind = KindNamed(arguments.Word())};
    // The optional parts are read in the order of the script: `refuse` with a kind, 5 and 2 means
    // result 5, two times, while `drop` goes straight from the kind to the times.
    if (kEffect == Fault::Effect::Refuse) fault.result = static_cast<ResultCode>(arguments.Integer());
    // Given in seconds, so 1.5 becomes 1500.
    if (kEffect == Fault::Effect::Delay) fault.delayMs = RoundToInt(arguments.Number() * 1000);
    // With no number left, the times that Fault starts out with stay in force.
    if (!arguments.Empty()) fault.times = static_cast<int>(arguments.Integer());
    localServers.GetFaults().Add(fault);
}
const ServerStep refuse("refuse", AddFault<Fault::Effect::Refuse>);
const ServerStep drop("drop", AddFault<Fault::Effect::Drop>);
const ServerStep lose("lose", AddFault<Fault::Effect::Lose>);
const ServerStep delay("delay", AddFault<Fault::Effect::Delay>);
const ServerStep strip("strip", AddFault<Fault::Effect::Strip>);

/// PERCENT, then the effects that may strike: refuse, drop, lose, delay or strip.
const ServerStep mayhem("mayhem", [](LocalServers& localServers, Arguments& arguments) {
    static const std::map<std::string, Fault::Effect> kEffects{
        {"refuse", Fault::Effect::Refuse}, {"drop", Fault::Effect::Drop},   {"lose", Fault::Effect::Lose},
        {"delay", Fault::Effect::Delay},   {"strip", Fault::Effect::Strip},
    };
    servers::Mayhem stirred{.percent = static_cast<int>(arguments.Integer())};
    // Reads names to the end of the line. An unknown one throws before Stir is reached, so the
    // faults in force are not touched.
    while (!arguments.Empty()) {
        const std::string name = arguments.Word();
        if (!kEffects.contains(name)) throw Failure(name + " is no kind of fault");
        stirred.effects.push_back(kEffects.at(name));
    }
    localServers.GetFaults().Stir(stirred);
});

const ServerStep mend("mend", [](LocalServers& localServers, Arguments&) { localServers.GetFaults().Clear(); });
/// Closes every connection now or, with a KIND, when the servers would send the next such message [N times].
const ServerStep cut("cut", [](LocalServers& localServers, Arguments& arguments) {
    // With no kind the cut happens at once; otherwise it is queued as a fault like the others and
    // waits for its message.
    if (arguments.Empty()) return localServers.CutConnections();
    AddFault<Fault::Effect::Cut>(localServers, arguments);
});
const ServerStep down("down", [](LocalServers& localServers, Arguments&) { localServers.SetDown(true); });
const ServerStep up("up", [](LocalServers& localServers, Arguments&) { localServers.SetDown(false); });
const ServerStep noGameServer("no-game-server", [](LocalServers& localServers, Arguments&) {
    localServers.GetLoginServer().gamePort = 0;
});

const ServerStep maintenance("maintenance", [](LocalServers& localServers, Arguments& arguments) {
    KeyToTranslate notice;
    // The notice holds one text for each language, so the same words are entered for all of them
    // and show whichever the client picks.
    notice.translate.assign(kLanguages, arguments.Text());
    localServers.Content().Put("State.txt", Json::ToText(notice));
});

const ServerStep noPatchList("no-patch-list", [](LocalServers& localServers, Arguments&) {
    localServers.Content().Put(AssetNames::kPatchListName, std::nullopt);
});

const ServerStep minimumVersion("minimum-version", [](LocalServers& localServers, Arguments& arguments) {
    // value() throws if there is no list to change.
    std::string list = localServers.Content().Get(AssetNames::kPatchListName).value();
    // Swaps only what stands before the first space: "1.2 abc" with 1.3 becomes "1.3 abc". If the
    // list has no space, find gives npos and the whole text is replaced.
    localServers.Content().Put(AssetNames::kPatchListName, list.replace(0, list.find(' '), arguments.Word()));
});

const ServerStep file("file", [](LocalServers& localServers, Arguments& arguments) {
    const std::string path = arguments.Word();
    // A path alone puts nullopt in place of a text, as `no-patch-list` does for its one file.
    localServers.Content().Put(path, arguments.Empty() ? std::nullopt : std::optional(arguments.Text()));
});

}  // namespace
}  // namespace drive
