// The programs as a user meets them: options, outputs, exit codes and messages.

#include "support/program.h"

#include <gmock/gmock.h>

#include <fstream>

#include "core/disc/file_table_format.h"
#include "disc/formats/host_files.h"
#include "support/whole_game.h"

namespace {

using testing::HasSubstr;

// `text` need only be part of the message, but the error output as a whole must be a single line,
// so a second complaint fails the check too.
void expectOneLine(const ProgramRun& run, int exitCode, const std::string& text) {
    EXPECT_EQ(run.exitCode, exitCode) << text;
    EXPECT_THAT(run.errors, HasSubstr(text));
    EXPECT_EQ(run.errorLines(), 1u) << run.errors;
}

// The sample files with a bare hero and a bare room 0x46 added, which the tests reach with `--room
// 46`; the option takes the number in hexadecimal.
disc::FileSet playableFiles() {
    disc::FileSet files = sampleFiles();
    addBareHero(files);
    addBareRoom(files, 0x46);
    return files;
}

TEST(Program, BootsIntoTheTitleRoomTheSameWayEveryTime) {
    // The two runs differ in their thread count alone, so equal hashes below mean that neither the
    // game's state nor its picture depends on how the work is shared out.
    const ProgramRun first = runProgram({.frames = 600, .options = {"--threads", "1"}, .draw = true});
    const ProgramRun second = runProgram({.frames = 600, .options = {"--threads", "3"}, .draw = true});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_EQ(first.report["frames"], 600);
    EXPECT_EQ(first.report["room"], 0x20);
    EXPECT_GT(first.report["heaps"]["RoomHeap"], 0) << "no room was set up";
    EXPECT_TRUE(first.report["hero"].is_null());
    EXPECT_EQ(first.report["stateHash"], second.report["stateHash"]);
    EXPECT_EQ(first.report["pictureHash"], second.report["pictureHash"]);
}

TEST(Program, AnInputFileAndDebugBitsReachTheGame) {
    const disc::FileSet files = playableFiles();
    // Each line gives a frame, the buttons joined by `+` and four stick values; the `#` line is
    // skipped. The chord comes at frame 290 of 310, which leaves the game twenty frames to answer
    // it.
    const std::string chord = "# after the room has started\n290 l1+l2+r1+r2+select+start 0 0 0 -127\n";
    const ProgramRun plain = runProgram({.frames = 310, .input = chord, .options = {"--room", "46"}, .files = &files});
    ASSERT_EQ(plain.exitCode, 0) << plain.errors;
    EXPECT_EQ(plain.report["room"], 0x46);
    EXPECT_GT(plain.report["hero"]["vital"], 0);

    // The same chord as in the plain run: the reset message must appear here and be absent there,
    // so the buttons alone do not bring it about.
    const ProgramRun reset = runProgram({.frames = 310,
                                         .input = chord,
                                         .options = {"--room", "46", "--debug-bits", "4:100000", "--video", "pal"},
                                         .files = &files});
    EXPECT_THAT(reset.output, HasSubstr("SOFT RESET START"));
    EXPECT_THAT(plain.output, testing::Not(HasSubstr("SOFT RESET START")));
}

TEST(Program, WritesItsScreenshotAndRecording) {
    const TempDir folder;
    const ProgramRun run = runProgram(
        {.frames = 29, .options = {"--screenshot", folder / "a.png", "--wav", folder / "a.wav"}, .draw = true});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    disc::Blob png = disc::readHostFile(folder / "a.png");
    EXPECT_TRUE(Bytes(png).startsWith("\x89PNG"));
    disc::Blob wav = disc::readHostFile(folder / "a.wav");
    // In a WAV file with the plain 44-byte header, the four bytes at offset 40 give the length of
    // the sound data, which is the rest of the file.
    EXPECT_EQ(Bytes(wav).read<u32>(40), wav.size() - 44);
    // At 4 bytes a sample frame and 48000 frames a second, 192000 bytes last one second; 0.95 to
    // 1.05 seconds pass.
    EXPECT_NEAR(wav.size() / 4 / 48000.0, 1.0, 0.05);
}

TEST(Program, WrongUsageAndBadHostFilesGetOneLine) {
    const TempDir folder;
    std::ofstream(folder / "button") << "0 -\n\n10 cross+jump\n";
    // One past the end of the stick's range, 127.
    std::ofstream(folder / "stick") << "0 - 0 0 0 128\n";
    std::ofstream(folder / "order") << "5 up\n4 down\n";
    // Exit code 2 stands for a wrong command line, 1 for a well-formed one that fails on a file,
    // folder or disc.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* text;
    } cases[] = {
        {{"--fly"}, 2, "--fly"},
        {{"--language", "xx"}, 2, "--language"},
        {{"--room", "10000"}, 2, "--room"},
        {{"--frames", "-1"}, 2, "--frames"},
        {{"--frames", ""}, 2, "--frames"},
        {{"--report", ""}, 2, "--report"},
        {{"--debug-bits", "5:1"}, 2, "--debug-bits"},
        {{"--headless", "--input", folder / "button"}, 1, "button:3: "},
        {{"--headless", "--input", folder / "stick"}, 1, "stick:1: "},
        {{"--headless", "--input", folder / "order"}, 1, "order:2: "},
        {{"--headless", "--input", folder / "none"}, 1, "none: cannot be read"},
        {{"--headless", "--report", folder / "none/r.json"}, 1, "r.json: cannot be written"},
        {{"--headless", "--frames", "1", "--screenshot", "/dev/full"}, 1, "/dev/full: cannot be written"},
        {{"--headless", "--sound-test", folder / "none"}, 1, "none: no such folder"},
        {{"--disc", folder / "none"}, 1, "no disc"},
    };
    for (const auto& row : cases) {
        expectOneLine(runBuilt("velnori", row.arguments), row.exitCode, row.text);
    }
    // The environment names a display that is not expected to exist, so opening a window fails and
    // the message has to point to `--headless`.
    expectOneLine(runBuilt("velnori", {"--frames", "1"}, {"DISPLAY=:4999", "SDL_VIDEODRIVER=x11"}), 1, "--headless");
    expectOneLine(runBuilt("velnori-disc", {"pack", folder / "none", folder / "disc"}), 1, "no such folder");
    // The folder to pack exists here, so it is the empty output name that is refused, as wrong
    // usage (2), where the missing folder above is a failure (1).
    expectOneLine(runBuilt("velnori-disc", {"pack", folder.path(), ""}), 2, "DISC");
    expectOneLine(runBuilt("velnori-disc", {"burn"}), 2, "velnori-disc: ");
}

TEST(Program, ADamagedArchiveGetsOneLine) {
    // A valid archive to start from: the first case below drops just its last byte, which must be
    // told apart from an empty file and from archives whose first entry is absent or is no file
    // table.
    const disc::Blob good = disc::writeDiscArchive({{"etc/core.bin", disc::Blob(4096)}});
    const std::pair<disc::Blob, const char*> cases[] = {
        {disc::Blob(good.begin(), good.end() - 1), "cut off"},
        {disc::Blob(), "not an archive"},
        {disc::writeArchive({}), "file table"},
        {disc::writeArchive({disc::Blob(100, 0xee)}), "file table"},
    };
    for (const auto& [archive, text] : cases) {
        const TempDir folder;
        // The archive goes under the name that the program looks for in the folder given to
        // `--disc`.
        disc::writeHostFile(folder / kArchiveName, archive);
        expectOneLine(runProgram({.options = {"--disc", folder.path()}}), 1, text);
    }
}

TEST(Program, AMissingFileIsNamed) {
    // The number is the expected exit code. Without the chosen room's data or the hero's the run
    // fails with 1; without any of the others it still ends with 0, but names the file in its
    // errors.
    const std::pair<const char*, int> cases[] = {
        {"etc/core.bin", 0}, {"etc/core.dat", 0}, {"etc/core_usa.bin", 0},     {"st0/r020.dat", 0},
        {"st0/r046.dat", 1}, {"pl/pl00.dat", 1},  {"dll/Release/r020.rel", 0},
    };
    for (const auto& [path, exitCode] : cases) {
        // Built afresh for each case, so that exactly one file is missing at a time.
        disc::FileSet files = playableFiles();
        // Makes sure that the file was in the set to begin with; otherwise the run would be an
        // ordinary one and show nothing about this path.
        ASSERT_EQ(files.erase(path), 1u) << path;
        const ProgramRun run = runProgram({.options = {"--room", "46"}, .files = &files});
        EXPECT_EQ(run.exitCode, exitCode) << path << '\n' << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(path));
    }
}

}  // namespace
