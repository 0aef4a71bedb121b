/*
 * Drives TInstaller and CopyFiles over temporary directories, with scripted boxes, meter and
 * program manager in place of the real front. The usual path is to write an INSTALL.INI and its
 * source files, call ReadScript, then RunInstallation, and check the files in the target, the
 * boxes shown and the commands recorded. ReadScript has to succeed before an installation is run.
 * The front and the manager keep their records between runs, so tests that run several times clear
 * what they look at.
 */
#include <gtest/gtest.h>

#include "install/file_copy.h"
#include "install/icon_data.h"
#include "install/installer.h"
#include "install_fixture.h"

namespace {

const char* const kDone = "Das Programm Orthex wurde erfolgreich auf Ihrem Computer installiert.";
const char* const kNoItemNote =
    "\n\nAllerdings wurde weder eine Programmgruppe noch ein Programmsymbol eingerichtet.";

// A distribution directory, a home with its config directory, and the flow over them.
class Flow : public testing::Test {
  protected:
    // Both arguments are whole lines ending in a newline, because they are joined unchanged:
    // application belongs to [Anwendung] and rest begins with its own section. A second call
    // overwrites the first script.
    void Script(const std::string& application, const std::string& rest) {
        WriteFile(source / "INSTALL.INI", "[Anwendung]\n" + application + rest);
    }
    // Three rows and three files of 8, 5 and 3 bytes, 16 in all. The rows also cover the lookups:
    // H has to find the directory key h, and the pattern *.GEO the lower-case dreieck.geo.
    void StandardScript(const std::string& application) {
        Script(application,
               "[Verzeichnisse]\nh=HILFE\n"
               "[Dateien]\northex=0,1,ORTHEX\nORTHEX.HLP=H,1\n*.GEO=0,0\n");
        WriteFile(source / "orthex", "programm");
        WriteFile(source / "ORTHEX.HLP", "hilfe");
        WriteFile(source / "dreieck.geo", "geo");
    }
    TInstaller Make() {
        return TInstaller(front, source.Path(), source / "INSTALL.INI",
                          {home.Path(), home / ".config"});
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> c;
        for (const TShownBox& b : front.box.shown) {
            c.push_back(b.caption);
        }
        return c;
    }

    TTempDir source, home;
    // front holds a reference to manager, so manager has to be declared, and thus constructed,
    // first.
    TRecordingManager manager;
    TScriptedFront front{manager};
};

TEST_F(Flow, ScriptValuesAndProposedDirectory) {
    // The drive letter goes and the rest is placed below home: C:\Geo\Orthex becomes Geo/Orthex/
    // with a closing slash.
    Script("Name=Orthex\nPfad=C:\\Geo\\Orthex\nPlattenBedarf=100\n", "[Verzeichnisse]\n1=DOKU\n");
    TInstaller installer = Make();
    EXPECT_TRUE(installer.ReadScript());
    EXPECT_EQ(installer.ProposedDirectory(), home / "Geo/Orthex/");

    // PlattenBedarf is left out, which makes the script unusable. The same installer reads again,
    // so the good script's value must not hide the gap.
    Script("Name=Orthex\n", "[Verzeichnisse]\n1=DOKU\n");
    EXPECT_FALSE(installer.ReadScript());
    EXPECT_EQ(installer.ScriptFault(), "INSTALL.INI nicht gefunden oder defekt !");
    // An empty script path gives the same message as a broken script.
    TInstaller without(front, source.Path(), "", {home.Path(), home / ".config"});
    EXPECT_FALSE(without.ReadScript());
    EXPECT_EQ(without.ScriptFault(), "INSTALL.INI nicht gefunden oder defekt !");
}

TEST_F(Flow, AScriptWithoutSubdirectoriesIsRefusedBeforeAnythingIsMade) {
    // First the section is absent, then it is there without an entry. Both are turned down in
    // ReadScript, before a target directory is even chosen.
    for (const char* rest :
         {"[Dateien]\northex=0,1\n", "[Verzeichnisse]\n[Dateien]\northex=0,1\n"}) {
        Script("Name=Orthex\nPlattenBedarf=1\n", rest);
        TInstaller installer = Make();
        EXPECT_FALSE(installer.ReadScript()) << rest;
        EXPECT_EQ(installer.ScriptFault(),
                  "INSTALL.INI ist unvollständig: Der Abschnitt [Verzeichnisse] fehlt oder ist "
                  "leer.");
    }
}

TEST_F(Flow, InstallsTablesIntoTheirDirectories) {
    StandardScript("Name=Orthex\nGruppenName=\nPlattenBedarf=14\n");
    TInstaller installer = Make();
    ASSERT_TRUE(installer.ReadScript());
    ASSERT_TRUE(installer.RunInstallation(home / "Orthex\\"));
    EXPECT_EQ(ReadFile(home / "Orthex/orthex"), "programm");
    EXPECT_EQ(ReadFile(home / "Orthex/HILFE/ORTHEX.HLP"), "hilfe");
    EXPECT_EQ(ReadFile(home / "Orthex/dreieck.geo"), "geo");
    EXPECT_TRUE(std::filesystem::is_directory(home / ".config"));
    EXPECT_EQ(front.meterTotal, 14);
    // The total of 14 comes from PlattenBedarf, but the bar advances by the bytes really copied: 8
    // + 5 + 3 = 16. A figure too small in the script therefore does not stop the copy.
    EXPECT_EQ(front.meter.advanced, 16);
    // An empty "GruppenName" skips the program items; the final message has no note.
    EXPECT_EQ(front.iconDialogs, 0);
    ASSERT_EQ(front.box.shown.size(), 1u);
    EXPECT_EQ(front.box.shown[0].text, kDone);
    EXPECT_EQ(front.box.shown[0].caption, "Sie haben's geschafft !");
    EXPECT_EQ(front.box.shown[0].type, unsigned(MB_OK | MB_ICONINFORMATION));
}

TEST_F(Flow, DirectoryFailuresKeepTheDialogOpen) {
    struct Case {
        const char* what;
        std::string directories;
        std::string typed;  // below home
        std::string windowsDir;
        const char* message;
    };
    // Each row breaks one rule. The installer makes one new level per path, so Neu/Orthex fails
    // because Neu is missing, and HILFE\Bilder because HILFE is. An empty windowsDir leaves the
    // Windows directory unknown. The last row climbs out of the target with "..", and the message
    // quotes the entry.
    const Case cases[] = {
        {"two new levels", "h=HILFE", "Neu/Orthex", "cfg",
         "Das Zielverzeichnis konnte weder gefunden noch neu angelegt werden."},
        {"no Windows directory", "h=HILFE", "Orthex", "",
         "Das WINDOWS-Verzeichnis konnte nicht gefunden werden."},
        {"subdirectory two levels deep", "h=HILFE\\Bilder", "Orthex", "cfg",
         "Ein Unterverzeichnis konnte weder gefunden noch angelegt werden."},
        {"subdirectory outside", "h=..\\..\\etc", "Orthex", "cfg",
         "Der Eintrag \"h=..\\..\\etc\" der Datei INSTALL.INI führt aus dem Zielverzeichnis "
         "hinaus. Es wurde nichts installiert."},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh home, so directories made in one round cannot change the outcome
        // of the next.
        TTempDir h;
        Script("PlattenBedarf=1\n",
               "[Verzeichnisse]\n" + c.directories + "\n[Dateien]\northex=h,1\n");
        WriteFile(source / "orthex", "programm");
        front.box.shown.clear();
        TInstaller installer(front, source.Path(), source / "INSTALL.INI",
                             {h.Path(), c.windowsDir.empty() ? "" : h / c.windowsDir});
        ASSERT_TRUE(installer.ReadScript());
        EXPECT_FALSE(installer.RunInstallation(h / c.typed)) << c.what;
        ASSERT_EQ(front.box.shown.size(), 1u) << c.what;
        EXPECT_EQ(front.box.shown[0].text, c.message) << c.what;
        EXPECT_EQ(front.box.shown[0].caption, "Ungültiges Verzeichnis !");
        EXPECT_EQ(front.box.shown[0].type, unsigned(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(front.metersOpened, 0) << c.what;
    }
}

TEST_F(Flow, FileKeyOutsideIsRefusedBeforeAnythingIsCopied) {
    Script("PlattenBedarf=1\n", "[Verzeichnisse]\nh=HILFE\n[Dateien]\northex=0,1\n..\\x=0,1\n");
    WriteFile(source / "orthex", "programm");
    TInstaller installer = Make();
    ASSERT_TRUE(installer.ReadScript());
    EXPECT_FALSE(installer.RunInstallation(home / "Orthex"));
    EXPECT_EQ(front.box.shown.at(0).text,
              "Der Eintrag \"..\\x\" der Datei INSTALL.INI führt aus dem Zielverzeichnis "
              "hinaus. Es wurde nichts installiert.");
    // The good row stands before the bad one, so its missing file shows that the keys are checked
    // before the first copy. No subdirectory has been made by then either.
    EXPECT_FALSE(std::filesystem::exists(home / "Orthex/orthex"));
    EXPECT_FALSE(std::filesystem::exists(home / "Orthex/HILFE"));
}

TEST_F(Flow, LinksFoundInTheTargetAreNeverWrittenThrough) {
    StandardScript("Name=Orthex\nGruppenName=\nPlattenBedarf=14\n");
    TTempDir elsewhere;
    WriteFile(elsewhere / "datei", "fremd");
    std::filesystem::create_directories(home / "Orthex");
    // A file link is replaced by the copied file; the file it named stays as it was.
    std::filesystem::create_symlink(elsewhere / "datei", home / "Orthex/orthex");
    TInstaller installer = Make();
    ASSERT_TRUE(installer.ReadScript());
    ASSERT_TRUE(installer.RunInstallation(home / "Orthex"));
    EXPECT_FALSE(std::filesystem::is_symlink(home / "Orthex/orthex"));
    EXPECT_EQ(ReadFile(home / "Orthex/orthex"), "programm");
    EXPECT_EQ(ReadFile(elsewhere / "datei"), "fremd");

    // A directory link is refused before anything is copied.
    std::filesystem::remove_all(home / "Orthex/HILFE");
    std::filesystem::create_symlink(elsewhere.Path(), home / "Orthex/HILFE");
    // Removed so that a file found here later could only come from the second run.
    std::filesystem::remove(home / "Orthex/orthex");
    front.box.shown.clear();
    EXPECT_FALSE(installer.RunInstallation(home / "Orthex"));
    ASSERT_EQ(front.box.shown.size(), 1u);
    EXPECT_EQ(front.box.shown[0].text,
              "Im Zielverzeichnis ist \"HILFE\" ein symbolischer Verweis. Install schreibt nicht "
              "durch Verweise, die es nicht selbst angelegt hat; es wurde nichts installiert.");
    EXPECT_FALSE(std::filesystem::exists(home / "Orthex/orthex"));
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "ORTHEX.HLP"));
}

TEST_F(Flow, StartingAgainAfterAFailedCopyRunsAllSteps) {
    // No Name is given, yet the messages speak of Orthex, so that is the name used by default.
    StandardScript("PlattenBedarf=1\n");
    std::filesystem::remove(source / "ORTHEX.HLP");
    TInstaller installer = Make();
    ASSERT_TRUE(installer.ReadScript());
    EXPECT_FALSE(installer.RunInstallation(home / "Orthex"));
    ASSERT_EQ(front.box.shown.size(), 1u);
    EXPECT_EQ(front.box.shown[0].text,
              "Überprüfen Sie, ob sich Kopien aller Dateien der Original-Orthex-Diskette im "
              "Verzeichnis " +
                  source.Path() +
                  " befinden, und ob WINDOWS auf dieses Verzeichnis zugreifen kann.\n\nEventuell "
                  "könnte auch der Zieldatenträger voll oder schreibgeschützt sein.");
    EXPECT_EQ(front.box.shown[0].caption, "Die Dateien konnten nicht korrekt kopiert werden !");
    EXPECT_EQ(ReadFile(home / "Orthex/orthex"), "programm");  // copied before the failure
    // Rows are copied in script order, so the failure at the second one means the third is not
    // reached. Files already copied stay.
    EXPECT_FALSE(std::filesystem::exists(home / "Orthex/dreieck.geo"));

    WriteFile(source / "ORTHEX.HLP", "hilfe");
    std::filesystem::remove_all(home / "Orthex");
    EXPECT_TRUE(installer.RunInstallation(home / "Orthex"));
    EXPECT_EQ(ReadFile(home / "Orthex/HILFE/ORTHEX.HLP"), "hilfe");
    EXPECT_EQ(front.metersOpened, 2);
}

TEST_F(Flow, ProgramItemStepOutcomes) {
    struct Case {
        const char* what;
        bool available;  // a program manager exists
        std::vector<std::string> groups;
        int answer;  // of ICON_DATA
        std::vector<std::string> captions;
        bool note;
        // The expected ItemCreated(). It is true even without a program manager, where a hint
        // takes the place of the dialog and the closing message carries no note.
        bool item;
    };
    const Case cases[] = {
        {"no program manager: hint instead of the dialog",
         false,
         {},
         IDOK,
         {"Sie haben ein ziemlich neues Betriebssystem.", "Sie haben's geschafft !"},
         false,
         true},
        {"no groups yet: the dialog offers a new one",
         true,
         {},
         IDOK,
         {"Habe ich Sie richtig verstanden?", "Sie haben's geschafft !"},
         false,
         true},
        {"Kein Symbol erzeugen",
         true,
         {"Zubehör"},
         IDCANCEL,
         {"Sie haben's geschafft !"},
         true,
         false},
        {"Symbol erzeugen",
         true,
         {"Zubehör"},
         IDOK,
         {"Habe ich Sie richtig verstanden?", "Sie haben's geschafft !"},
         false,
         true},
    };
    for (const Case& c : cases) {
        TTempDir h;
        StandardScript("GruppenName=Orthex\nPlattenBedarf=1\n");
        manager.available = c.available;
        manager.groups = c.groups;
        // manager and front are shared by all rounds, so what the previous one recorded is cleared
        // here.
        manager.commands.clear();
        front.box.shown.clear();
        front.iconDialogs = 0;
        front.iconScript = [&](TIconData& dialog) {
            if (c.answer == IDCANCEL) {
                return IDCANCEL;
            }
            // The answer is queued only on the path that asks, so an unexpected question in
            // another round meets an empty queue and fails the test.
            front.box.answers = {IDYES};
            return dialog.CreateItems() ? IDOK : IDCANCEL;
        };
        TInstaller installer(front, source.Path(), source / "INSTALL.INI", {h.Path(), h / "cfg"});
        ASSERT_TRUE(installer.ReadScript());
        ASSERT_TRUE(installer.RunInstallation(h / "Orthex")) << c.what;
        EXPECT_EQ(front.iconDialogs, c.available ? 1 : 0) << c.what;
        EXPECT_EQ(Captions(), c.captions) << c.what;
        EXPECT_EQ(front.box.shown.back().text, std::string(kDone) + (c.note ? kNoItemNote : ""))
            << c.what;
        EXPECT_EQ(installer.ItemCreated(), c.item) << c.what;
        if (c.answer == IDOK && c.available) {
            ASSERT_EQ(manager.commands.size(), 3u);
            // The script says GruppenName=Orthex, yet the group is created as "Geometrie", and
            // this holds whether or not the manager already has a group. The commands end in CR
            // LF.
            EXPECT_EQ(manager.commands[0], "[CreateGroup(\"Geometrie\")]\r\n");
            EXPECT_EQ(manager.commands[2],
                      "[AddItem(\"" + h / "Orthex/orthex" + "\", \"ORTHEX\")]\r\n");
        }
    }
}

TEST_F(Flow, CopyFilesReportsCancelAndRemovableMedium) {
    // CopyFiles is called without TInstaller here, so each row gets its target directory by hand.
    std::vector<TInstallFile> rows(2);
    rows[0].key = "A.DAT";
    rows[0].targetDir = home.Path();
    rows[1].key = "B.DAT";
    rows[1].targetDir = home.Path();
    WriteFile(source / "A.DAT", "a");
    WriteFile(source / "B.DAT", "b");
    // The cancel comes from inside the copy, while messages are pumped. The first file is already
    // in place when it takes effect, so A.DAT exists and B.DAT does not.
    front.meter.onPump = [](TFakeMeter& m) { m.cancel = true; };
    EXPECT_FALSE(CopyFiles(front, source.Path(), rows, "Orthex", 2));
    EXPECT_EQ(front.box.shown.at(0).text,
              "Sie haben den Kopiervorgang abgebrochen. Die Orthex-Dateien konnten noch nicht "
              "vollständig kopiert werden.");
    EXPECT_EQ(front.box.shown.at(0).type, unsigned(MB_OK | MB_ICONSTOP));
    EXPECT_TRUE(std::filesystem::exists(home / "A.DAT"));
    EXPECT_FALSE(std::filesystem::exists(home / "B.DAT"));

    // The scripted meter outlives the first call. Its cancel flag has to be reset, or the second
    // call could stop for the wrong reason.
    front.meter.onPump = nullptr;
    front.meter.cancel = false;
    // A source below /media is treated as a removable medium. The message then asks for the disk
    // in a drive, written as the path without its closing slash and with a colon, instead of
    // speaking of a directory as for an ordinary source.
    EXPECT_FALSE(CopyFiles(front, "/media/anna/ORTHEX-fehlt/", rows, "Orthex", 2));
    EXPECT_EQ(front.box.shown.at(1).text,
              "Überprüfen Sie, ob sich die Orthex-Diskette im Laufwerk /media/anna/ORTHEX-fehlt: "
              "befindet, und ob WINDOWS auf diese Diskette zugreifen kann.\n\nEventuell könnte "
              "auch der Zieldatenträger voll oder schreibgeschützt sein.");
}

}  // namespace
