/*
 * Fixes how the installer reads INSTALL.INI and how it turns old path forms, search lists and
 * version texts into usable values. Directory rows of the script give symbols, and file rows are
 * resolved through them to target directories. Bad input does not stop the readers; it shows in
 * the result, as a diskNeed of -1, an empty targetDir or a filled escapingEntry, which the caller
 * has to check. The path and platform functions receive environment values as arguments, so the
 * tests need not change the process environment.
 */
#include <gtest/gtest.h>

#include "install/install_paths.h"
#include "install/install_script.h"
#include "install/platform_check.h"
#include "install_fixture.h"

namespace {

// Section and key names are matched without regard to case, backslashes become slashes, and the
// path gets a final separator if it lacks one. A missing name or path falls back to Orthex and
// C:/Orthex/.
TEST(InstallApp, ValuesAndDefaults) {
    struct Case {
        const char* what;
        std::string ini;
        std::string name;
        std::string path;
        std::string group;
        long diskNeed;
    };
    // A diskNeed of -1 covers a missing, unreadable, tailed or too large number. Zero is a valid
    // value, and -5 is passed on as read, so a caller can meet other negative numbers than -1. The
    // 32-bit limit holds even where long is wider.
    const Case cases[] = {
        {"full",
         "[Anwendung]\nName=Orthex 1.4\nPfad=D:\\Geo\\Orthex\\\nGruppenName=X\n"
         "PlattenBedarf=123456\n",
         "Orthex 1.4", "D:/Geo/Orthex/", "X", 123456},
        {"defaults", "[Anwendung]\nPlattenBedarf=0\n", "Orthex", "C:/Orthex/", "", 0},
        {"path gets its separator", "[anwendung]\npfad=C:\\Orthex\nplattenbedarf=1\n", "Orthex",
         "C:/Orthex/", "", 1},
        {"missing PlattenBedarf", "[Anwendung]\nName=Orthex\n", "Orthex", "C:/Orthex/", "", -1},
        {"unreadable PlattenBedarf", "[Anwendung]\nPlattenBedarf=viel\n", "Orthex", "C:/Orthex/",
         "", -1},
        {"PlattenBedarf with a tail", "[Anwendung]\nPlattenBedarf=12kB\n", "Orthex", "C:/Orthex/",
         "", -1},
        {"negative PlattenBedarf", "[Anwendung]\nPlattenBedarf=-5\n", "Orthex", "C:/Orthex/", "",
         -5},
        {"PlattenBedarf beyond 32 bits", "[Anwendung]\nPlattenBedarf=99999999999\n", "Orthex",
         "C:/Orthex/", "", -1},
    };
    for (const Case& c : cases) {
        TTempDir dir;
        WriteFile(dir / "INSTALL.INI", c.ini);
        const TInstallApp app = ReadInstallApp(dir / "INSTALL.INI");
        EXPECT_EQ(app.productName, c.name) << c.what;
        EXPECT_EQ(app.proposedPath, c.path) << c.what;
        EXPECT_EQ(app.groupName, c.group) << c.what;
        EXPECT_EQ(app.diskNeed, c.diskNeed) << c.what;
    }
    // A script that does not exist reads like one without PlattenBedarf; nothing is thrown.
    EXPECT_EQ(ReadInstallApp("/nicht/da/INSTALL.INI").diskNeed, -1);
}

// Two fixed rows come first, W for the configuration directory and one for the target itself, so
// rows of the script start at index 2. Symbols match without regard to case: "ORTHEX.HLP=H,2"
// finds h=HILFE and yields /ziel/HILFE/ with mode 2.
TEST(InstallTables, DirectoryAndFileRows) {
    TTempDir dir;
    // Fields are symbol, mode, title and opener; further ones are ignored. Mode and opener may
    // have blanks before them, but a blank after the symbol counts as part of it. A mode that is
    // empty or no number becomes 0, and an unknown symbol such as 9 leaves targetDir empty.
    WriteFile(dir / "INSTALL.INI",
              "[Verzeichnisse]\nh=HILFE\nB=Beispiele\\Dreiecke\n"
              "[Dateien]\n"
              "orthex=0,1,ORTHEX\n"
              "ORTHEX.HLP=H,2\n"
              "README.TXT= 0 , 3,Liesmich, WRITE,unbenutzt,noch mehr\n"
              "*.GEO=b,x\n"
              "SYSTEM.INI=w,,\n"
              "FEHLT.DAT=9,1\n");
    const TInstallTables t = ReadInstallTables(dir / "INSTALL.INI", "/ziel/", "/home/u/.config/");
    ASSERT_EQ(t.dirs.size(), 4u);
    EXPECT_EQ(t.dirs[0].symbol, "W");
    EXPECT_EQ(t.dirs[0].path, "/home/u/.config/");
    EXPECT_EQ(t.dirs[1].path, "/ziel/");
    EXPECT_EQ(t.dirs[2].symbol, "h");
    EXPECT_EQ(t.dirs[2].path, "/ziel/HILFE/");
    EXPECT_EQ(t.dirs[3].path, "/ziel/Beispiele/Dreiecke/");
    // W lies outside /ziel/ without being marked, since it comes from the caller and not from the
    // script.
    EXPECT_EQ(t.escapingEntry, "");

    struct Row {
        const char* key;
        const char* dir;
        int mode;
        const char* title;
        const char* opener;
    };
    const Row rows[] = {
        {"orthex", "/ziel/", 1, "ORTHEX", ""},
        {"ORTHEX.HLP", "/ziel/HILFE/", 2, "", ""},
        {"README.TXT", "", 3, "Liesmich", "WRITE"},  // "0 " is no symbol
        {"*.GEO", "/ziel/Beispiele/Dreiecke/", 0, "", ""},
        {"SYSTEM.INI", "/home/u/.config/", 0, "", ""},
        {"FEHLT.DAT", "", 1, "", ""},
    };
    ASSERT_EQ(t.files.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(t.files[i].key, rows[i].key);
        EXPECT_EQ(t.files[i].targetDir, rows[i].dir) << rows[i].key;
        EXPECT_EQ(t.files[i].mode, rows[i].mode) << rows[i].key;
        EXPECT_EQ(t.files[i].title, rows[i].title) << rows[i].key;
        EXPECT_EQ(t.files[i].opener, rows[i].opener) << rows[i].key;
    }
}

// A missing section yields one substitute row instead of an empty table. The file row made this
// way has no target directory, just like a row with an unknown symbol.
TEST(InstallTables, MissingSectionsGiveTheDefaultKey) {
    TTempDir dir;
    WriteFile(dir / "INSTALL.INI", "[Anwendung]\nPlattenBedarf=1\n");
    const TInstallTables t = ReadInstallTables(dir / "INSTALL.INI", "/ziel/", "/cfg/");
    ASSERT_EQ(t.dirs.size(), 3u);
    EXPECT_EQ(t.dirs[2].symbol, "Anything");
    EXPECT_EQ(t.dirs[2].path, "/ziel/NotValid/");
    ASSERT_EQ(t.files.size(), 1u);
    EXPECT_EQ(t.files[0].key, "Anything");
    EXPECT_EQ(t.files[0].targetDir, "");
}

TEST(InstallTables, RowsThatReachOutsideAreMarked) {
    struct Case {
        std::string ini;
        std::string escaping;  // the entry named, as the script holds it
    };
    // An entry is marked when it climbs out by "..", is absolute or names a drive, with either
    // kind of slash. HILFE/../../x goes one level down and two up, so it ends above the target.
    // HILFE.. and ..A merely contain dots and are accepted. A directory row is named with its key
    // and value, a file row by its key alone.
    const Case cases[] = {
        {"[Verzeichnisse]\n1=HILFE\\Bilder\n[Dateien]\nunter\\A.GEO=0\n", ""},
        {"[Verzeichnisse]\n1=..\\etc\n[Dateien]\nA=0\n", "1=..\\etc"},
        {"[Verzeichnisse]\n1=HILFE/../../x\n[Dateien]\nA=0\n", "1=HILFE/../../x"},
        {"[Verzeichnisse]\n1=/etc\n[Dateien]\nA=0\n", "1=/etc"},
        {"[Verzeichnisse]\n1=C:\\WINDOWS\n[Dateien]\nA=0\n", "1=C:\\WINDOWS"},
        {"[Verzeichnisse]\n1=HILFE\n[Dateien]\n..\\geheim=0\n", "..\\geheim"},
        {"[Verzeichnisse]\n1=HILFE\n[Dateien]\n/etc/passwd=0\n", "/etc/passwd"},
        {"[Verzeichnisse]\n1=HILFE..\n[Dateien]\n..A=0\n", ""},
    };
    for (const Case& c : cases) {
        TTempDir dir;
        WriteFile(dir / "INSTALL.INI", c.ini);
        EXPECT_EQ(ReadInstallTables(dir / "INSTALL.INI", "/ziel/", "/cfg/").escapingEntry,
                  c.escaping)
            << c.ini;
    }
}

TEST(InstallPaths, UserPathMapsOldForms) {
    const std::string cwd = std::filesystem::current_path().string();
    struct Case {
        const char* text;
        const char* home;
        std::string path;
    };
    // A drive letter stands for the home directory, with or without a slash after it, and a slash
    // at the end of home is not doubled. Relative paths start at the current directory. Without a
    // home a drive path has no place to go and gives an empty string.
    const Case cases[] = {
        {"C:\\Orthex\\", "/home/anna", "/home/anna/Orthex/"},
        {"c:Orthex", "/home/anna/", "/home/anna/Orthex"},
        {"~/Geo", "/home/anna", "/home/anna/Geo"},
        {"/opt/orthex", "/home/anna", "/opt/orthex"},
        {"Geo\\Orthex", "/home/anna", cwd + "/Geo/Orthex"},
        {"C:\\Orthex", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserPath(c.text, c.home), c.path) << c.text;
    }
    // Only an absolute first argument is used; a relative one is passed over in favour of .config
    // under home. Both may be null, which gives an empty result.
    EXPECT_EQ(WindowsDirectory("/x/cfg", "/home/anna"), "/x/cfg");
    EXPECT_EQ(WindowsDirectory("relativ", "/home/anna"), "/home/anna/.config");
    EXPECT_EQ(WindowsDirectory(nullptr, nullptr), "");
}

TEST(InstallPaths, SystemDataDirsKeepTheAbsoluteEntries) {
    using Dirs = std::vector<std::string>;
    EXPECT_EQ(SystemDataDirs(nullptr), (Dirs{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(SystemDataDirs(""), (Dirs{"/usr/local/share", "/usr/share"}));
    // Of the four entries the empty one and the relative one are dropped; the others stay as
    // written, final slash included. If none is left, the two defaults apply.
    EXPECT_EQ(SystemDataDirs("/opt/share::relativ:/usr/share/"),
              (Dirs{"/opt/share", "/usr/share/"}));
    EXPECT_EQ(SystemDataDirs("relativ"), (Dirs{"/usr/local/share", "/usr/share"}));
}

TEST(InstallPaths, PatternsMediaAndNames) {
    struct Match {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // The pattern must cover the whole name: a star may match nothing, a question mark needs
    // exactly one character. "*.*" also matches names without a dot, as it did under DOS.
    const Match matches[] = {
        {"*.GEO", "kreis.geo", true},
        {"*.GEO", "kreis.geo.bak", false},
        {"*.GEO", ".GEO", true},
        {"ORTHEX.H?P", "orthex.hlp", true},
        {"ORTHEX.H?P", "ORTHEX.HP", false},
        {"*.*", "orthex", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYcZ", false},
        {"orthex", "orthex.ini", false},
    };
    for (const Match& m : matches) {
        EXPECT_EQ(MatchPattern(m.pattern, m.name), m.matches) << m.pattern << " " << m.name;
    }
    // The result is the mount point, with deeper directories cut off: disk1 is dropped from the
    // STICK path. The prefix has to stand at the start of the path and a volume has to follow it.
    EXPECT_EQ(RemovableMedium("/media/anna/ORTHEX/"), "/media/anna/ORTHEX");
    EXPECT_EQ(RemovableMedium("/run/media/anna/STICK/disk1/"), "/run/media/anna/STICK");
    EXPECT_EQ(RemovableMedium("/mnt/floppy/"), "/mnt/floppy");
    EXPECT_EQ(RemovableMedium("/home/anna/media/x/"), std::nullopt);
    EXPECT_EQ(RemovableMedium("/media/"), std::nullopt);

    TTempDir dir;
    WriteFile(dir / "Install.Ini", "");
    // The name comes back in its spelling on disk, which is needed to open it on a case-sensitive
    // file system.
    EXPECT_EQ(FindNameNoCase(dir.Path(), "INSTALL.INI"), "Install.Ini");
    EXPECT_EQ(FindNameNoCase(dir.Path(), "ORTHEX.INI"), std::nullopt);
}

TEST(PlatformCheck, VersionsAndDisplays) {
    EXPECT_TRUE(QtVersionSufficient("6.4.2", "6.4.2"));
    // The parts are compared as numbers; as text, 6.10.0 would sort before 6.4.2.
    EXPECT_TRUE(QtVersionSufficient("6.10.0", "6.4.2"));
    EXPECT_FALSE(QtVersionSufficient("6.4.1", "6.4.2"));
    EXPECT_FALSE(QtVersionSufficient("5.15.8", "6.4.2"));
    EXPECT_TRUE(DisplayAvailable(":0", nullptr, nullptr));
    EXPECT_TRUE(DisplayAvailable(nullptr, "wayland-0", nullptr));
    EXPECT_TRUE(DisplayAvailable(nullptr, nullptr, "offscreen"));
    // xcb still needs a display to connect to, whereas offscreen does without one. Empty variables
    // count as unset.
    EXPECT_FALSE(DisplayAvailable(nullptr, nullptr, "xcb"));
    EXPECT_FALSE(DisplayAvailable("", "", nullptr));
}

}  // namespace
