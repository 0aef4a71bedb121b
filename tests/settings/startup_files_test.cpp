/*
 * Checks which settings and help files LocateStartupFiles picks for a program path and a current
 * directory. The first test is a table: each case clears the fixture's directory, creates its
 * files and compares the returned paths and the success state. The second test covers program
 * paths that are relative or written with backslashes.
 */
#include "settings/startup_files.h"

#include <algorithm>

#include "platform/strings.h"
#include "settings_fixture.h"

class StartupFiles : public SettingsDir {
  protected:
    void Touch(const std::string& relative) { Put(Path(relative), ""); }
};

// The settings file is looked for in the current directory first, then beside the program, without
// regard to case. The help file is expected beside the program; where none exists the result is
// still a path, made from the program path: bin/orthex gives bin/orthex.HLP.
TEST_F(StartupFiles, FindsTheSettingsAndHelpFilesByTheProgramsName) {
    const struct {
        const char* what;
        std::vector<std::string> files;  // relative to the test directory
        std::string program;             // relative to the test directory
        std::string ini;                 // relative; "" when none is found
        std::string help;
    } cases[] = {
        {"beside the program, without case",
         {"bin/ORTHEX.INI", "bin/ORTHEX.HLP"},
         "bin/orthex",
         "bin/ORTHEX.INI",
         "bin/ORTHEX.HLP"},
        {"the current directory first",
         {"work/Orthex.ini", "bin/ORTHEX.INI"},
         "bin/orthex",
         "work/Orthex.ini",
         "bin/orthex.HLP"},
        {"another program name",
         {"work/GEO2.INI", "bin/ORTHEX.INI", "bin/GEO2.HLP", "bin/ORTHEX.HLP"},
         "bin/GEO2.EXE",
         "work/GEO2.INI",
         "bin/GEO2.HLP"},
        {"another name beside the program",
         {"bin/geo2.ini", "work/ORTHEX.INI"},
         "bin/geo2",
         "bin/geo2.ini",
         "bin/geo2.HLP"},
        {"a dot in the directory",
         {"PROG.V2/ORTHEX.INI"},
         "PROG.V2/ORTHEX.EXE",
         "PROG.V2/ORTHEX.INI",
         "PROG.V2/ORTHEX.HLP"},
        {"a dot in the directory, no extension",
         {"prog.v2/ORTHEX.INI", "prog.v2/Orthex.Hlp"},
         "prog.v2/orthex",
         "prog.v2/ORTHEX.INI",
         "prog.v2/Orthex.Hlp"},
        {"a directory of that name is no file",
         {"work/ORTHEX.INI/x", "bin/ORTHEX.INI"},
         "bin/orthex",
         "bin/ORTHEX.INI",
         "bin/orthex.HLP"},
        {"of two spellings the first in byte order",
         {"bin/orthex.ini", "bin/ORTHEX.INI"},
         "bin/orthex",
         "bin/ORTHEX.INI",
         "bin/orthex.HLP"},
        {"found nowhere", {"bin/ORTHEX.HLP", "work/GEO2.INI"}, "bin/orthex", "", "bin/ORTHEX.HLP"},
    };
    for (const auto& c : cases) {
        // Without this, a file from an earlier case could win: work/Orthex.ini from the second
        // case would be found by later cases that expect bin/ORTHEX.INI.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(Path("work"));
        for (const std::string& f : c.files) {
            Touch(f);
        }
        const TStartupFiles files = LocateStartupFiles(Path(c.program), Path("work"));
        EXPECT_EQ(files.programPath, Path(c.program)) << c.what;
        // Checked before the branch because the help path must be right even when no settings file
        // is found, as in the last case.
        EXPECT_EQ(files.helpPath, Path(c.help)) << c.what;
        if (c.ini.empty()) {
            EXPECT_FALSE(files.ok) << c.what;
            EXPECT_EQ(files.failureText, 448) << c.what;
            EXPECT_EQ(LoadText(files.failureText), "ORTHEX.INI nicht gefunden!");
        } else {
            EXPECT_TRUE(files.ok) << c.what;
            EXPECT_EQ(files.iniPath, Path(c.ini)) << c.what;
        }
    }
}

TEST_F(StartupFiles, ARelativeOrBackslashedProgramPathBecomesAFullPath) {
    Touch("Mixed Case/bin/ORTHEX.INI");
    // The relative path is joined to the directory passed as second argument, and its backslash
    // becomes a slash.
    const TStartupFiles relative = LocateStartupFiles("bin\\orthex", Path("Mixed Case"));
    EXPECT_TRUE(relative.ok);
    EXPECT_EQ(relative.programPath, Path("Mixed Case/bin/orthex"));
    EXPECT_EQ(relative.iniPath, Path("Mixed Case/bin/ORTHEX.INI"));

    std::string backslashed = Path("Mixed Case/bin/orthex");
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    // The current directory is the root here, so the settings file has to be found through the
    // program path.
    EXPECT_EQ(LocateStartupFiles(backslashed, "/").iniPath, Path("Mixed Case/bin/ORTHEX.INI"));
}
