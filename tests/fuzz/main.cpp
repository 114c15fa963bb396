// tasselkin-fuzz TARGET CORPUS_FOLDER [libFuzzer's flags]: seeds the folder and fuzzes one reader.
#include <google/protobuf/stubs/logging.h>

#include "engine/storage/Files.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {
const FuzzTarget* target = nullptr;
}

// libFuzzer calls this once before the first input and lets it change the arguments.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto& all = FuzzTarget::All();
    const auto named = std::ranges::find(all, *argc > 2 ? (*argv)[1] : "", &FuzzTarget::name);
    if (named == all.end()) {
        fmt::print(stderr, "usage: tasselkin-fuzz TARGET CORPUS_FOLDER [flags]\ntargets:\n");
        for (const FuzzTarget& known : all) fmt::print(stderr, "  {}\n", known.name);
        std::exit(2);
    }
    // The program's name moves into the target's slot and the arguments start there, so libFuzzer
    // sees only the folder and its flags, and (*argv)[1] below is the folder.
    target = &*named;
    (*argv)[1] = (*argv)[0];
    ++*argv;
    --*argc;

    google::protobuf::SetLogHandler(nullptr);
    static const TemporaryFolder home;
    static drive::Session* const session = new drive::Session({.home = home.path});  // outlives the static objects
    drive::Step::Run(*session, "lobby");
    FuzzTarget::session = session;
    // Seeds draw on the signed-in player, so they follow the sign-in.
    for (int index = 0; const Bytes& seed : target->seeds()) {
        Files::Write(std::filesystem::path((*argv)[1]) / fmt::format("seed-{}", index++), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Nothing is caught: an exception that leaves the reader ends the process, which libFuzzer
    // reports with the input.
    target->read({data, size});
    return 0;
}
