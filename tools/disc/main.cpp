// velnori-disc: writes the sample content as loose files, and packs loose files into a disc.

#include <CLI/CLI.hpp>

#include "disc/formats/host_files.h"
#include "disc/sample/sample_disc.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitUsage = 2;

// The build leaves the modules beside this program, under their paths on the disc.
fs::path builtModules() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "disc-modules";
}

void generate(const fs::path& folder) {
    disc::FileSet files = disc::generateSampleFiles();
    files.merge(disc::readFolder(builtModules()));
    disc::writeFolder(folder, files);
}

// An empty path, as from a script's unset variable, would mean the current folder.
void addFolder(CLI::App& command, const char* name, std::string& target, const char* help) {
    command.add_option(name, target, help)->required()->check([](const std::string& path) {
        return path.empty() ? "the path is empty" : "";
    });
}

int fail(const std::exception& error, int exitCode) {
    std::fprintf(stderr, "velnori-disc: %s%s\n", error.what(), exitCode == kExitUsage ? " (see --help)" : "");
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    std::string files;
    std::string discFolder;
    CLI::App app("Makes discs for Velnori.", "velnori-disc");
    app.require_subcommand(1);

    CLI::App* generateCommand = app.add_subcommand("generate", "Write the sample content as loose files");
    addFolder(*generateCommand, "FILES", files, "The folder to write to");
    generateCommand->callback([&] { generate(files); });

    CLI::App* packCommand = app.add_subcommand("pack", "Build a disc folder from loose files");
    addFolder(*packCommand, "FILES", files, "The folder of loose files");
    addFolder(*packCommand, "DISC", discFolder, "The disc folder to write");
    packCommand->callback([&] { disc::writeDisc(discFolder, disc::readFolder(files)); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, kExitUsage);
    } catch (const std::exception& error) {
        return fail(error, EXIT_FAILURE);
    }
    return EXIT_SUCCESS;
}
