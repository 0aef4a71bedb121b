/*
 * Checks what decides a start: the settings file, the checksum beside the program, the name it is
 * called by and its arguments. Two tests run the built program as a process of its own and judge
 * it by exit code and error lines; the others call the functions or start the window inside the
 * test process. Files are written to a temporary directory of each test, so the tests do not share
 * settings.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/geometry_app.h"
#include "app/program_check.h"
#include "app/sha256.h"
#include "app_fixture.h"
#include "files/drawing_files.h"
#include "model/base_point.h"
#include "model/drawing.h"
#include "platform/strings.h"
#include "settings/ini_upgrade.h"

namespace {

const std::string program = ORTHEX_BINARY_DIR "/src/programs/orthex";

// The exit code stays at -1 unless the command ended normally. Said compares whole lines, so a
// text inside a longer line does not count.
struct TRun {
    int exitCode = -1;
    // The lines on standard error.
    std::vector<std::string> errors;
    bool Said(const std::string& text) const {
        return std::find(errors.begin(), errors.end(), text) != errors.end();
    }
};

// Runs the program in dir without a display.
TRun RunProgram(const std::string& path, const std::filesystem::path& dir) {
    // std::system returns only a status, so standard error goes through a file in dir.
    const std::string errors = (dir / "stderr.txt").string();
    // Changes to dir first, so relative names resolve there. A program that hangs is ended after
    // 60 seconds, and timeout's own exit code 124 then fails the tests' check for 1.
    const std::string command = "cd '" + dir.string() +
                                "' && QT_QPA_PLATFORM=offscreen timeout 60 '" + path + "' 2> '" +
                                errors + "'";
    TRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    for (std::string line; std::getline(in, line);) {
        run.errors.push_back(line);
    }
    return run;
}

TEST(Startup, AMissingSettingsFileEndsWithText448) {
    ASSERT_TRUE(std::filesystem::exists(program));
    TTempDir dir;
    // The link gives the program a second name without copying it.
    std::filesystem::create_symlink(program, dir.path / "GEO2");
    // The program named GEO2 wants GEO2.INI; ORTHEX.INI does not count.
    WriteFreshIni(dir.File("ORTHEX.INI"));
    const TRun run = RunProgram(dir.File("GEO2"), dir.path);
    EXPECT_EQ(run.exitCode, 1);
    // The test loads the text by the same number, so the wording can change without touching this
    // check.
    EXPECT_TRUE(run.Said(LoadText(448)));
}

TEST(Startup, AnAlteredProgramFileEndsAtTheFirstIdleMoment) {
    TTempDir dir;
    std::filesystem::copy_file(program, dir.path / "orthex");
    WriteFreshIni(dir.File("ORTHEX.INI"));
    // Has the form of a checksum line, 64 hex digits and the file name, but does not match the
    // copied program. The settings file is in place, so its absence cannot be what ends the run.
    std::ofstream(dir.File("orthex.sha256")) << std::string(64, '0') << "  orthex\n";
    const TRun run = RunProgram(dir.File("orthex"), dir.path);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.Said(LoadText(750)));
}

TEST(Startup, SettingsAndHelpFilesAreNamedAfterTheProgram) {
    TTempDir dir;
    // The dot in the directory name matters: cutting "PROG.V2/GEO2" at its last dot would give
    // PROG.INI instead of PROG.V2/GEO2.INI.
    std::filesystem::create_directories(dir.path / "PROG.V2");
    std::filesystem::create_directories(dir.path / "work");
    WriteFreshIni(dir.File("PROG.V2/GEO2.INI"));
    WriteFreshIni(dir.File("PROG.V2/ORTHEX.INI"));

    const struct {
        const char* argument;
        const char* ini;
        const char* help;
    } cases[] = {
        {"../PROG.V2/GEO2", "PROG.V2/GEO2.INI", "PROG.V2/GEO2.HLP"},
        {"../PROG.V2/ORTHEX", "PROG.V2/ORTHEX.INI", "PROG.V2/ORTHEX.HLP"},
    };
    const std::string work = dir.File("work");
    for (const auto& c : cases) {
        // An argument with a directory is resolved against work; the third path must not show up
        // in the result.
        const std::string path = ProgramPathFromArgument(c.argument, work, "/unused");
        const TStartupFiles files = LocateStartupFiles(path, work);
        ASSERT_TRUE(files.ok) << c.argument;
        EXPECT_EQ(files.iniPath, dir.File(c.ini));
        EXPECT_EQ(files.helpPath, dir.File(c.help));
    }
    // A bare name is the running file itself.
    EXPECT_EQ(ProgramPathFromArgument("orthex", work, "/opt/orthex/orthex"), "/opt/orthex/orthex");
}

TEST(Startup, ProfileSwitchAndDrawingFromTheCommandLine) {
    TAppFixture f;
    {
        // This document lives only in the inner block, so the start below can get the drawing from
        // nowhere but the file.
        TDisplaySettings settings;
        TGeoDocument saved(settings);
        saved.Drawing().CreateCoordinateSystem(400, 300, 1, false);
        saved.Drawing().Add(std::make_unique<TBasePoint>(saved.Drawing(), 120, 80, true));
        saved.geoFileName = f.dir.File("A.GEO");
        TQueuedMessages quiet;
        ASSERT_TRUE(SaveDrawing(saved, quiet));
    }
    const auto previous = std::filesystem::current_path();
    // "A.GEO" is a relative name, so the directory is changed just for the start. It belongs to
    // the whole process and must be put back, or later tests would run in a directory that is
    // gone.
    std::filesystem::current_path(f.dir.path);
    f.Start({"/c3", "A.GEO"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(f.settings.profileNumber, 3);
    EXPECT_EQ(f.document.Drawing().Count(), 6);
    EXPECT_EQ(f.window->windowTitle(), "ORTHEX - [ A.GEO ]");
    EXPECT_TRUE(f.messages.boxes.empty());
}

TEST(Startup, AMissingProfileKeepsTheOneOfTheSettingsFile) {
    TAppFixture f;
    f.Start({"/c9"});
    EXPECT_EQ(f.settings.profileNumber, 0);
    EXPECT_EQ(f.window->windowTitle(), "ORTHEX");
}

TEST(ProgramCheck, ComparesTheProgramWithTheChecksumBesideIt) {
    TSha256 abc;
    abc.Add("abc");
    EXPECT_EQ(abc.HexDigest(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    TSha256 twoBlocks;
    // 1000 bytes fill fifteen blocks of 64 and 40 bytes of a sixteenth, so the state has to carry
    // over from block to block.
    twoBlocks.Add(std::string(1000, 'a'));
    EXPECT_EQ(twoBlocks.HexDigest(),
              "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");

    TTempDir dir;
    const std::string path = dir.File("orthex");
    // The unnamed stream closes at the end of the statement, so the content is in the file before
    // the check reads it.
    std::ofstream(path) << "abc";
    EXPECT_EQ(CheckProgramFile(path), TProgramCheck::NoChecksum);
    // The digest is that of "abc" in capitals: the comparison must ignore case.
    std::ofstream(ChecksumPath(path))
        << "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD  orthex\n";
    EXPECT_EQ(CheckProgramFile(path), TProgramCheck::Passed);
    std::ofstream(path) << "abd";
    EXPECT_EQ(CheckProgramFile(path), TProgramCheck::Altered);
    EXPECT_EQ(TBackgroundProgramCheck(path).Result(), TProgramCheck::Altered);
    std::filesystem::remove(path);
    // With the checksum still there, a program file that cannot be found counts as altered, not as
    // unchecked.
    EXPECT_EQ(CheckProgramFile(path), TProgramCheck::Altered);
    EXPECT_EQ(TBackgroundProgramCheck(path).Result(), TProgramCheck::Altered);
    std::ofstream(path) << "abc";
    TBackgroundProgramCheck passed(path);
    EXPECT_EQ(passed.Result(), TProgramCheck::Passed);
    EXPECT_EQ(passed.Result(), TProgramCheck::Passed) << "asked twice";
    EXPECT_EQ(TBackgroundProgramCheck("").Result(), TProgramCheck::NoChecksum);
}

}  // namespace
