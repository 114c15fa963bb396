/*
 * Keeps one table from a form's name to a function, and runs the form that the script's next word
 * names. The forms that want an account or the servers are wrapped to fetch these from the session
 * first. That happens only when a form runs, so forms can be defined before there is a session.
 */
#include "tools/drive/ServerStep.h"

#include "local_servers/realm/Refusal.h"

namespace drive {
namespace {

const Step server("server", ServerStep::Run);

}  // namespace

ServerStep::ServerStep(const std::string& name, void (*run)(const servers::Account&, Arguments&)) {
    All()[name] = [run](Session& session, Arguments& arguments) {
        ServersOf(session).Arrange([&](const servers::Account& account) { run(account, arguments); });
    };
}

ServerStep::ServerStep(const std::string& name, void (*run)(servers::LocalServers&, Arguments&)) {
    All()[name] = [run](Session& session, Arguments& arguments) { run(ServersOf(session), arguments); };
}

ServerStep::ServerStep(const std::string& name, Step::Function run) {
    All()[name] = run;
}

void ServerStep::Run(Session& session, Arguments& arguments) {
    const auto form = All().find(arguments.Word());
    if (form == All().end()) throw Failure("there is no such server step");
    try {
        form->second(session, arguments);
    } catch (const servers::Refusal& refusal) {
        throw Failure(fmt::format("the servers refuse that with {}", refusal.what()));
    }
}

servers::LocalServers& ServerStep::ServersOf(Session& session) {
    servers::LocalServers* localServers = session.GetGame().Servers();
    if (!localServers) throw Failure("this step needs the local servers");
    return *localServers;
}

// Being static within the function, the table is built when the first form is defined, in whatever
// order the source files' globals are set up.
std::map<std::string, std::function<void(Session&, Arguments&)>>& ServerStep::All() {
    static std::map<std::string, std::function<void(Session&, Arguments&)>> forms;
    return forms;
}

}  // namespace drive
