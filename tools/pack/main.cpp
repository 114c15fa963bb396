/*
 * Runs the one step named on the command line, on folders derived from --content and --out. The
 * name is checked against PackStep::All() while parsing, so at() finds it. An exception from the
 * step ends as a message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/pack/PackStep.h"

int main(int argc, char** argv) {
    std::string step;
    std::filesystem::path content;
    std::filesystem::path out;

    CLI::App arguments("Turns Tasselkin's content into its resources and the files of its content server.");
    arguments.add_option("step", step, "The step to run")->required()->check(CLI::IsMember(pack::PackStep::All()));
    arguments.add_option("--content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
    arguments.add_option("--out", out, "The folder that gets resources/ and cdn/")->required();
    CLI11_PARSE(arguments, argc, argv);

    try {
        pack::PackStep::All().at(step)({content, out / "resources", out / "cdn", out / "packed"});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
