/*
 * Lays out a complete distribution directory with the CMake script, then puts it to use. The first
 * test drives TInstaller in-process through a scripted front, whose dialogs get prepared answers,
 * and compares the copied files, the menu entries and the installed program's output with what
 * they should be. The second test starts the real installer binary and expects it to stop with
 * exit code 1. Both need the ORTHEX_ macros from the build.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "install/desktop_program_manager.h"
#include "install/icon_data.h"
#include "install/installer.h"
#include "install_fixture.h"
#include "platform/lz.h"

namespace {

// Single quotes keep blanks and shell characters literal, as in "Mein Ziel/Orthex/". s itself must
// not contain a single quote, which would end the quoting early.
std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// Runs the distribution script in CMake's -P mode. The inputs are -D definitions, which must stand
// before -P for the script to see them. The result ends in '/', so callers append bare file names
// to it.
std::string LayOut(const std::string& out) {
    std::string log;
    const int rc = RunShell(
        Quoted(ORTHEX_CMAKE_COMMAND) + " -DOUT=" + Quoted(out) +
            " -DINSTALLER=" + Quoted(ORTHEX_INSTALLER) + " -DPROGRAM=" + Quoted(ORTHEX_PROGRAM) +
            " -DCOMPRESS=" + Quoted(ORTHEX_COMPRESS) + " -DRES=" + Quoted(ORTHEX_INSTALL_RES) +
            " -DINI=" + Quoted(ORTHEX_DIST_INI) + " -DHELP=" + Quoted(ORTHEX_DIST_HELP) +
            " -DSAMPLES=" + Quoted(ORTHEX_DIST_SAMPLES) + " -P " +
            Quoted(ORTHEX_DISTRIBUTION_SCRIPT),
        &log);
    // This is an EXPECT because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns a string. The test goes on, and the log shows what CMake said.
    EXPECT_EQ(rc, 0) << log;
    return out + "/";
}

TEST(Distribution, InstallsAWorkingOrthexWithMenuEntries) {
    TTempDir work;
    const std::string dist = LayOut(work / "Diskette");
    const std::string res = std::string(ORTHEX_INSTALL_RES) + "/dist/";
    for (const char* name : {"orthex-install", "INSTALL.INI", "orthex", "orthex.svg", "ORTHEX.INI",
                             "ORTHEX.HLP", "LIESMICH.TXT"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(dist + name)) << name;
    }
    // The help file lies compressed in the distribution, yet the installed one is compared with
    // the plain original further down, so copying has to expand it.
    EXPECT_TRUE(LzIsCompressed(ReadFile(dist + "ORTHEX.HLP")));
    // The sample drawings lie beside the program, where the script's pattern row finds them.
    std::vector<std::string> samples;
    for (const auto& entry : std::filesystem::directory_iterator(ORTHEX_DIST_SAMPLES)) {
        samples.push_back(entry.path().filename().string());
        EXPECT_EQ(ReadFile(dist + samples.back()), ReadFile(entry.path().string()))
            << samples.back();
    }
    // Without a sample the later loops over the list would pass without checking a single file.
    ASSERT_FALSE(samples.empty());

    // A user with an existing menu group and a target path with a blank in it.
    const std::string data = work / "data";
    std::filesystem::create_directories(data + "/applications");
    WriteFile(data + "/desktop-directories/zubehoer.directory",
              "[Desktop Entry]\nType=Directory\nName=Zubehör\n");
    TDesktopProgramManager manager(data, work / "config");
    TScriptedFront front(manager);
    front.iconScript = [&](TIconData& dialog) {
        EXPECT_EQ(dialog.NewName(), "Geometrie");
        // Answers the question that CreateItems asks; TScriptedBox fails the test when a question
        // meets an empty queue.
        front.box.answers = {IDYES};
        return dialog.CreateItems() ? IDOK : IDCANCEL;
    };
    TInstaller installer(front, dist, dist + "INSTALL.INI", {work / "home", work / "config"});
    ASSERT_TRUE(installer.ReadScript());
    EXPECT_EQ(installer.App().productName, "Orthex");
    EXPECT_EQ(installer.ProposedDirectory(), work / "home/Orthex/");
    // The parent has to exist: the installer creates the target directory itself but refuses a
    // path with two new levels.
    std::filesystem::create_directories(work / "Mein Ziel");
    ASSERT_TRUE(installer.RunInstallation(work / "Mein Ziel/Orthex"));
    EXPECT_TRUE(installer.ItemCreated());
    ASSERT_FALSE(front.box.shown.empty());
    EXPECT_EQ(front.box.shown.back().text,
              "Das Programm Orthex wurde erfolgreich auf Ihrem Computer installiert.");

    const std::string target = work / "Mein Ziel/Orthex/";
    EXPECT_EQ(ReadFile(target + "orthex"), ReadFile(ORTHEX_PROGRAM));
    EXPECT_EQ(ReadFile(target + "ORTHEX.INI"), ReadFile(ORTHEX_DIST_INI));
    EXPECT_EQ(ReadFile(target + "ORTHEX.HLP"), ReadFile(ORTHEX_DIST_HELP));
    EXPECT_EQ(ReadFile(target + "DOKU/LIESMICH.TXT"), ReadFile(res + "LIESMICH.TXT"));
    for (const std::string& sample : samples) {
        EXPECT_EQ(ReadFile(target + "BEISPIEL/" + sample),
                  ReadFile(std::string(ORTHEX_DIST_SAMPLES) + "/" + sample))
            << sample;
    }
    EXPECT_FALSE(std::filesystem::exists(target + "orthex-install"));
    // "PlattenBedarf" is exactly what was copied.
    EXPECT_EQ(front.meter.advanced, installer.App().diskNeed);

    const std::string group = data + "/applications/orthex-Geometrie/";
    // TTempDir's operator/ binds tighter than +, so the path is complete before it is joined to
    // the text.
    EXPECT_EQ(ReadFile(group + "ORTHEX.desktop"),
              "[Desktop Entry]\nType=Application\nName=ORTHEX\nExec=\"" + target +
                  "orthex\"\nPath=" + work / "Mein Ziel/Orthex" + "\nIcon=" + target +
                  "orthex.svg\nCategories=Education;Math;X-orthex-Geometrie;\n");
    EXPECT_EQ(ReadFile(group + "Liesmich.desktop"),
              "[Desktop Entry]\nType=Application\nName=Liesmich\nExec=\"xdg-open\" \"" + target +
                  "DOKU/LIESMICH.TXT\"\nPath=" + target + "DOKU" +
                  "\nIcon=text-x-generic\nCategories=Education;Math;X-orthex-Geometrie;\n");
    EXPECT_EQ(MenuFileComplaints(data), "");

    std::string version;
    EXPECT_EQ(RunShell("cd " + Quoted(target) + " && ./orthex --version", &version), 0);
    EXPECT_EQ(version, "ORTHEX 1.4\n");
    // The installed program reads the installed samples.
    for (const std::string& sample : samples) {
        std::string description;
        EXPECT_EQ(RunShell("cd " + Quoted(target) + " && ./orthex --describe BEISPIEL/" + sample,
                           &description),
                  0)
            << sample << ": " << description;
        EXPECT_NE(description.find(" P4  ist ein freier Basispunkt"), std::string::npos)
            << sample << ": " << description;
    }
}

TEST(Distribution, InstallerEndsAtOnceWithoutAUsableScript) {
    TTempDir work;
    const std::string dist = LayOut(work / "dist");
    struct Case {
        const char* what;
        const char* script;  // nullptr: no INSTALL.INI at all
    };
    const Case cases[] = {
        {"no PlattenBedarf", "[Anwendung]\r\nName=Orthex\r\n"},
        {"no script", nullptr},
    };
    for (const Case& c : cases) {
        // The laid-out INSTALL.INI goes first, so that only the case's own install.ini, or none,
        // remains. In the second round it is already gone, which remove reports as false and not
        // as an error.
        std::filesystem::remove(dist + "INSTALL.INI");
        if (c.script != nullptr) {
            WriteFile(dist + "install.ini", c.script);
        } else {
            std::filesystem::remove(dist + "install.ini");
        }
        std::string output;
        EXPECT_EQ(RunShell("QT_QPA_PLATFORM=offscreen " + Quoted(dist + "orthex-install"), &output),
                  1)
            << c.what;
        EXPECT_NE(output.find("INSTALL.INI nicht gefunden oder defekt !"), std::string::npos)
            << c.what << ": " << output;
    }
    std::string output;
    // The variables are removed for this command only, so that neither the desktop of whoever runs
    // the test nor an offscreen platform gives the installer a display.
    EXPECT_EQ(RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                           Quoted(dist + "orthex-install"),
                       &output),
              1);
    EXPECT_NE(output.find("Dieses Programm setzt mindestens Windows 3.1 voraus."),
              std::string::npos);
}

}  // namespace
