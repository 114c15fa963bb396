/*
 * Reads the command line, opens the window, builds the game and runs the frame loop until the
 * window ends it. A link is first offered to a game that already runs on the same home; if that
 * one takes it, this process exits before opening a window.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "app/StartReport.h"
#include "engine/Window.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/LinkInbox.h"
#include "engine/graphics/Sprite.h"
#include "engine/storage/Storage.h"

int main(int argc, char** argv) {
    // With windowed set, Game::Step doesn't pump the local servers.
    Game::Options options{.windowed = true};
    std::string link;

    CLI::App arguments("Tasselkin: knit pixel pictures by drawing lines of yarn.");
    arguments.set_version_flag("--version", "Tasselkin " BUILD_VERSION);
    arguments.add_option("--home", options.home, "Keep all data in this folder");
    arguments.add_option("--deployment", options.deployment, "Play on the servers that this file names")
        ->check(CLI::ExistingFile);
    arguments.add_option("link", link, "An invitation or a coupon link");
    CLI11_PARSE(arguments, argc, argv);

    // Declared outside the try so that the handler can still use the window for its message. The
    // game lives inside, so it is destroyed before the window on failure as well as on a normal
    // end.
    std::optional<Window> window;
    try {
        // A link opened while the game runs goes to that game, as a desktop's link handlers expect.
        if (!link.empty() && LinkInbox::Pass(Storage::RuntimeFolderOf(options.home), link)) return 0;
        window.emplace("Tasselkin", Storage::DataFolderOf(options.home) / "window");
        window->SetIcon(Sprite::Get("ui/ball_coral").Pixels());
        Game game(options);
        if (!link.empty()) Device::GetDeepLinks().Deliver(link);
        const std::unique_ptr<StartReport> report = StartReport::FromEnvironment();
        if (report) window->onShown = [&] { report->FrameShown(); };
        window->Run([&](double seconds) {
            game.Step(seconds);
            if (report) report->FrameDone();
        });
        return 0;
    } catch (const std::exception& error) {
        // The raw text goes to stderr even when there is no window; the player's wording needs
        // one.
        fmt::print(stderr, "{}\n", error.what());
        if (window) window->Tell(Game::Explain(error, options.home));
        return 1;
    }
}
