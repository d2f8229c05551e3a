/*
 * Runs built executables as child processes and collects their exit code, output and errors.
 * `runProgram` turns a setup into arguments and files in a temporary folder and passes them to
 * `runBuilt`, which puts `timeout` and `env` in front of the command and has `spawnAndWait` start
 * it. What the child writes there is read back before the folders go at the end of each function.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "disc/formats/host_files.h"

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path) {
    const disc::Blob bytes = disc::readHostFile(path);
    return {bytes.begin(), bytes.end()};
}

int spawnAndWait(std::vector<std::string> command, const fs::path& output, const fs::path& errors) {
    // These point into the strings of `command`, which must not change until the child has been
    // started. It is taken by value because argv needs writable characters.
    std::vector<char*> argv;
    for (std::string& word : command) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    int status = 0;
    const int error = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error instead of setting errno, and waitpid runs only when there is
    // a child to wait for.
    if (error != 0 || waitpid(child, &status, 0) != child) {
        throw std::runtime_error("cannot run " + command[0]);
    }
    // Follows the shell's convention: a child ended by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

fs::path buildFolder() {
    // On Linux this link names the running executable, so the folder is found whatever the working
    // directory is.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

disc::FileSet sampleFiles() {
    return disc::readFolder(buildFolder() / "disc-files");
}

ProgramRun runBuilt(const std::string& program, const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment, int secondsAllowed) {
    // A sanitizer's report must not pass for the program's own exit code 1.
    std::vector<std::string> command{"timeout", "--signal=KILL", std::to_string(secondsAllowed), "env"};
    // `env` applies assignments from left to right, so the sanitizer options added next win over
    // the caller's. Options for `env` itself also have to stand before the first assignment.
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {"ASAN_OPTIONS=exitcode=99", "UBSAN_OPTIONS=exitcode=99", buildFolder() / program});
    command.insert(command.end(), arguments.begin(), arguments.end());
    const TempDir folder;
    const int exitCode = spawnAndWait(command, folder / "output", folder / "errors");
    return {.exitCode = exitCode, .output = readText(folder / "output"), .errors = readText(folder / "errors")};
}

ProgramRun runProgram(const ProgramSetup& setup) {
    const TempDir folder;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(folder / "input") << setup.input;
    std::vector<std::string> arguments = setup.options;
    arguments.insert(arguments.end(),
                     {"--headless", "--frames", std::to_string(setup.frames), "--input", folder / "input", "--report",
                      folder / "report", "--save-dir", setup.saveDir.empty() ? folder / "saves" : setup.saveDir});
    if (setup.files) {
        disc::writeDisc(folder / "disc", *setup.files);
        arguments.insert(arguments.end(), {"--disc", folder / "disc"});
    }
    if (!setup.draw) {
        arguments.push_back("--no-draw");
    }
    // A whole chapter of play under the sanitizer on a busy machine takes many minutes; a hang still ends below the
    // test runner's own limit.
    constexpr int kSecondsAllowed = 1150;
    ProgramRun run = runBuilt("velnori", arguments, {}, kSecondsAllowed);
    // A failed run may leave no report, and parsing an empty text would throw and hide the exit
    // code. `report` stays null then.
    if (run.exitCode == 0) {
        run.report = nlohmann::json::parse(readText(folder / "report"));
    }
    return run;
}
