/*
 * Checks how the installer makes program groups and items, from command text to files on disk.
 * CreateProgramItem sends CreateGroup, ShowGroup and AddItem in that order as bracketed strings;
 * the desktop manager executes strings of the same form by writing menu files, and the recording
 * manager notes them for inspection. AddItem names no group, so it depends on the CreateGroup
 * executed before it. The dialog tests sit on top: they choose a group, confirm it through a
 * scripted message box and look at the commands that result.
 */
#include <gtest/gtest.h>

#include "install/desktop_program_manager.h"
#include "install/icon_data.h"
#include "install/progman_command.h"
#include "install/program_items.h"
#include "install_fixture.h"

namespace {

// Blanks around tokens and a missing line end are accepted. A stray quote, an open quote, a second
// command in the same text, missing brackets and a missing closing parenthesis each make the whole
// text invalid; no partial result is returned.
TEST(ProgmanCommand, ParsesQuotedAndBareArguments) {
    struct Case {
        const char* text;
        bool valid;
        const char* name;
        std::vector<std::string> args;
    };
    // In the ShowGroup row the comma and the parentheses stand inside quotes, so they separate
    // nothing: the result is two arguments, and the bare 1 arrives as the string "1". An empty
    // quoted argument still counts as an argument.
    const Case cases[] = {
        {"[CreateGroup(\"Geometrie\")]\r\n", true, "CreateGroup", {"Geometrie"}},
        {"[ShowGroup(\"Geo, (neu)\", 1)]\r\n", true, "ShowGroup", {"Geo, (neu)", "1"}},
        {"[AddItem(\"WRITE /a b/c.txt\", \"Lies mich\")]",
         true,
         "AddItem",
         {"WRITE /a b/c.txt", "Lies mich"}},
        {" [ AddItem ( x , \"\" ) ] ", true, "AddItem", {"x", ""}},
        {"[CreateGroup(\"a\"b\")]", false, "", {}},
        {"[CreateGroup(\"offen)]", false, "", {}},
        {"[CreateGroup(\"a\")][Reload()]", false, "", {}},
        {"CreateGroup(\"a\")", false, "", {}},
        {"[CreateGroup(\"a\"]", false, "", {}},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseProgmanCommand(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->name, c.name);
            EXPECT_EQ(parsed->args, c.args) << c.text;
        }
    }
}

// The command line is the opener, a blank, then targetDir and key joined. Without an opener the
// blank goes too, so the line begins with the path itself.
TEST(ProgramItem, SendsTheThreeCommandStrings) {
    TRecordingManager m;
    TInstallFile row;
    row.key = "LIESMICH.TXT";
    row.targetDir = "/home/anna/Orthex/";
    row.opener = "WRITE";
    EXPECT_EQ(ItemCommandLine(row), "WRITE /home/anna/Orthex/LIESMICH.TXT");
    row.opener.clear();
    EXPECT_EQ(ItemCommandLine(row), "/home/anna/Orthex/LIESMICH.TXT");

    EXPECT_TRUE(CreateProgramItem(m, "Geometrie", "/o/orthex", "ORTHEX"));
    EXPECT_EQ(m.commands, (std::vector<std::string>{"[CreateGroup(\"Geometrie\")]\r\n",
                                                    "[ShowGroup(\"Geometrie\", 1)]\r\n",
                                                    "[AddItem(\"/o/orthex\", \"ORTHEX\")]\r\n"}));
    TRecordingManager failing;
    // failAt counts from zero, so 1 refuses ShowGroup. The refused command is still recorded, and
    // AddItem is not sent after it, which leaves two entries.
    failing.failAt = 1;
    EXPECT_FALSE(CreateProgramItem(failing, "G", "/o/orthex", "ORTHEX"));
    EXPECT_EQ(failing.commands.size(), 2u);
}

// The two directories are declared before the manager because its initializer takes their paths;
// members are built in declaration order.
class DesktopManager : public testing::Test {
  protected:
    // The manager is already constructed when SetUp makes this directory, so it has to look for
    // the menu directory at each use and not once in its constructor. Without "applications" it
    // offers no groups and refuses commands, as the last test of this fixture shows.
    void SetUp() override { std::filesystem::create_directories(data / "applications"); }
    TTempDir data, config;
    TDesktopProgramManager manager{data.Path(), config.Path()};
};

// A group consists of a .directory file with its name and a .menu file that merges it into the
// menu. The item is tied to it only by the category X-orthex-Geometrie, which must be spelled
// alike in the .menu file and in the item's Categories line.
TEST_F(DesktopManager, GroupBecomesSubmenuAndItemADesktopFile) {
    EXPECT_TRUE(manager.Groups().empty());
    EXPECT_TRUE(manager.Execute("[CreateGroup(\"Geometrie\")]\r\n"));
    EXPECT_TRUE(manager.Execute("[ShowGroup(\"Geometrie\", 1)]\r\n"));
    EXPECT_TRUE(manager.Execute("[AddItem(\"WRITE /o p/LIES.TXT\", \"Lies mich\")]\r\n"));
    EXPECT_EQ(manager.Groups(), std::vector<std::string>{"Geometrie"});
    EXPECT_EQ(ReadFile(data / "desktop-directories/orthex-Geometrie.directory"),
              "[Desktop Entry]\nType=Directory\nName=Geometrie\n");
    const std::string menu = ReadFile(config / "menus/applications-merged/orthex-Geometrie.menu");
    EXPECT_NE(menu.find("<Name>Geometrie</Name>"), std::string::npos);
    EXPECT_NE(menu.find("<Directory>orthex-Geometrie.directory</Directory>"), std::string::npos);
    EXPECT_NE(menu.find("<Category>X-orthex-Geometrie</Category>"), std::string::npos);
    // The command line is split at the first blank, so the path keeps its own blank and stays one
    // argument. Path is the document's directory. The blank in the title becomes _20 in the file
    // name, while Name keeps the title as given.
    EXPECT_EQ(ReadFile(data / "applications/orthex-Geometrie/Lies_20mich.desktop"),
              "[Desktop Entry]\nType=Application\nName=Lies mich\nExec=\"WRITE\" \"/o "
              "p/LIES.TXT\"\nPath=/o "
              "p\nIcon=text-x-generic\nCategories=Education;Math;X-orthex-Geometrie;\n");

    // A second group whose name differs only in case is the same group.
    EXPECT_TRUE(manager.Execute("[CreateGroup(\"geometrie\")]\r\n"));
    EXPECT_EQ(manager.Groups().size(), 1u);
    // ShowGroup fails for a group that does not exist. Reload is well formed and would parse, but
    // the manager does not carry it out.
    EXPECT_FALSE(manager.Execute("[ShowGroup(\"Andere\", 1)]\r\n"));
    EXPECT_FALSE(manager.Execute("[Reload(\"Geometrie\")]\r\n"));
}

// Directories are searched in order, the user's own first, and the first file of a given name
// wins: "Meine Spiele" hides the Spiele.directory in local. Name[de] is preferred to Name wherever
// it stands in the file. Entries with NoDisplay=true or without a name are left out.
TEST_F(DesktopManager, OffersTheUsersAndTheSystemsGroups) {
    TTempDir local, share;
    WriteFile(data / "desktop-directories/Spiele.directory",
              "[Desktop Entry]\nType=Directory\nName=Meine Spiele\n");
    WriteFile(local / "desktop-directories/Spiele.directory",
              "[Desktop Entry]\nType=Directory\nName=Games\nName[de]=Spiele\n");
    WriteFile(share / "desktop-directories/Education.directory",
              "[Desktop Entry]\nName[fr]=Éducation\nName=Education\nName[de]=Bildung\n");
    WriteFile(share / "desktop-directories/Versteckt.directory",
              "[Desktop Entry]\nName=Versteckt\nNoDisplay=true\n");
    WriteFile(share / "desktop-directories/Leer.directory", "[Desktop Entry]\nType=Directory\n");
    TDesktopProgramManager withSystem{data.Path(), config.Path(), {local.Path(), share.Path()}};
    EXPECT_TRUE(withSystem.Available());
    EXPECT_EQ(withSystem.Groups(), (std::vector<std::string>{"Meine Spiele", "Bildung"}));

    // A system group gets the merge rule that puts the item into it.
    EXPECT_TRUE(withSystem.Execute("[CreateGroup(\"Bildung\")]"));
    EXPECT_TRUE(withSystem.Execute("[AddItem(\"/o/orthex\", \"ORTHEX\")]"));
    // The group already exists in the system's directories, so no copy is made among the user's.
    // Its files and category carry the plain name Education, without the orthex- prefix that newly
    // made groups get.
    EXPECT_FALSE(std::filesystem::exists(data / "desktop-directories/Education.directory"));
    EXPECT_NE(ReadFile(config / "menus/applications-merged/Education.menu")
                  .find("<Category>X-Education</Category>"),
              std::string::npos);
    // This item is started without an opener and gets the program icon; the document opened with
    // WRITE above gets text-x-generic.
    EXPECT_NE(ReadFile(data / "applications/Education/ORTHEX.desktop")
                  .find("\nIcon=applications-science\nCategories=Education;Math;X-Education;\n"),
              std::string::npos);
}

TEST_F(DesktopManager, ExecQuotingKeepsPathsWhole) {
    TTempDir dir;
    // The file has to exist: a line that names an existing file is taken as one path, blank
    // included. The lines starting with WRITE, vi or w are split at the first blank instead.
    WriteFile(dir / "mein programm", "");
    struct Case {
        std::string line;
        std::string exec;
    };
    // Each part is put in double quotes, and inside them $, the backquote, the quote and the
    // backslash get a backslash in front. A percent sign is doubled, because a single one
    // introduces a field code in a desktop entry: 50% becomes 50%%.
    const Case cases[] = {
        {"/opt/orthex/orthex", "\"/opt/orthex/orthex\""},
        {"WRITE /home/a b/x.txt", "\"WRITE\" \"/home/a b/x.txt\""},
        {dir / "mein programm", "\"" + dir / "mein programm" + "\""},
        {"vi /t/$HOME `rm -rf ~` \"x\" 50%", "\"vi\" \"/t/\\$HOME \\`rm -rf ~\\` \\\"x\\\" 50%%\""},
        {"w C:\\a", "\"w\" \"C:\\\\a\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TDesktopProgramManager::ExecLine(c.line), c.exec) << c.line;
    }
    // A line break would end the Exec entry in the middle of the file, so there is no result at
    // all.
    EXPECT_EQ(TDesktopProgramManager::ExecLine("a\nb"), std::nullopt);

    ASSERT_TRUE(manager.Execute("[CreateGroup(\"G\")]"));
    // The command holds one backslash. Quoting for Exec makes it two, and writing the value into
    // the file makes it four, which is what the eight in the literal below stand for.
    ASSERT_TRUE(manager.Execute("[AddItem(\"w C:\\a\", \"T\")]"));
    // In the file a backslash of the value is written twice once more.
    EXPECT_NE(
        ReadFile(data / "applications/orthex-G/T.desktop").find("Exec=\"w\" \"C:\\\\\\\\a\"\n"),
        std::string::npos);
}

TEST_F(DesktopManager, FailsWithoutMenuDirectoryOrWhenItCannotWrite) {
    TTempDir bare;
    TDesktopProgramManager none(bare.Path(), config.Path());
    EXPECT_TRUE(none.Groups().empty());
    EXPECT_FALSE(none.Execute("[CreateGroup(\"Geometrie\")]"));

    // Occupied places that even root cannot write over.
    ASSERT_TRUE(manager.Execute("[CreateGroup(\"G\")]"));
    // The inner x keeps the directory from being empty, so a simple remove cannot clear the name
    // for the file either.
    std::filesystem::create_directories(data / "applications/orthex-G/ORTHEX.desktop/x");
    EXPECT_FALSE(manager.Execute("[AddItem(\"/o/orthex\", \"ORTHEX\")]"));
    std::filesystem::create_directories(data / "desktop-directories/orthex-H.directory/x");
    EXPECT_FALSE(manager.Execute("[CreateGroup(\"H\")]"));
    // This item cannot succeed in either group: H was not created, and in G its file name is still
    // occupied.
    EXPECT_FALSE(manager.Execute("[AddItem(\"/o/orthex\", \"ORTHEX\")]"));
}

// ICON_DATA over a recording program manager.
class IconData : public testing::Test {
  protected:
    // The rows and groups are filled in after the dialog member has been constructed, so the
    // dialog must refer to them and not copy them at construction. The groups are deliberately
    // unsorted and of mixed case; only the first row has a title.
    IconData() {
        TInstallFile program;
        program.key = "orthex";
        program.targetDir = "/home/anna/Orthex/";
        program.title = "ORTHEX";
        TInstallFile help;
        help.key = "ORTHEX.HLP";
        help.targetDir = "/home/anna/Orthex/";
        files = {program, help};
        manager.groups = {"Zubehör", "geometrie", "Autostart"};
    }
    std::vector<TInstallFile> files;
    TRecordingManager manager;
    TScriptedBox box;
    TIconData dialog{files, "Orthex", manager, box};
};

TEST_F(IconData, RadiosListAndBoxFollowEachOther) {
    ASSERT_TRUE(dialog.Open());
    // Sorting ignores case. By plain character codes "geometrie" would come last, after "Zubehör".
    EXPECT_EQ(dialog.Groups(), (std::vector<std::string>{"Autostart", "geometrie", "Zubehör"}));
    EXPECT_TRUE(dialog.Ticked112());
    EXPECT_FALSE(dialog.Ticked111());
    EXPECT_EQ(dialog.NewName(), "Geometrie");

    dialog.Click111();  // nothing remembered: the first entry
    EXPECT_EQ(dialog.Selection(), 0);
    EXPECT_FALSE(dialog.Ticked112());
    // A notification from the name box ticks 112 and clears the list selection, so the dialog
    // never shows a chosen entry and a new name as valid together.
    dialog.NameBoxNotified("Geometrie");  // a click into the box
    EXPECT_TRUE(dialog.Ticked112());
    EXPECT_FALSE(dialog.Ticked111());
    EXPECT_EQ(dialog.Selection(), -1);
    dialog.ListNotified(2);  // picking an entry switches to 111 and is remembered
    EXPECT_TRUE(dialog.Ticked111());
    EXPECT_FALSE(dialog.Ticked112());
    // Clicking 112 clears the visible selection but not the remembered one, so the next click on
    // 111 brings back entry 2.
    dialog.Click112();
    EXPECT_EQ(dialog.Selection(), -1);
    dialog.Click111();
    EXPECT_EQ(dialog.Selection(), 2);
}

TEST_F(IconData, WithoutGroupsItProposesANewOneAndWithoutAManagerItEndsAtOnce) {
    manager.groups.clear();
    ASSERT_TRUE(dialog.Open());
    EXPECT_TRUE(dialog.Ticked112());
    EXPECT_EQ(dialog.NewName(), "Geometrie");
    dialog.Click111();
    EXPECT_EQ(dialog.Selection(), -1) << "an empty list has nothing to choose";
    EXPECT_FALSE(dialog.CreateItems());
    EXPECT_TRUE(manager.commands.empty());

    // Availability is asked again at each Open, so the same dialog that opened above now refuses.
    manager.available = false;
    EXPECT_FALSE(dialog.Open());
}

TEST_F(IconData, QuestionNamesExistingOrNewGroup) {
    struct Case {
        const char* name;
        const char* question;
    };
    const Case cases[] = {
        // "Geo" begins an existing entry, so it counts as existing; the service then makes Geo.
        {"Geo", "Soll Orthex in die schon bestehende Gruppe \"Geo\" eingefügt werden?"},
        {"GEOMETRIE", "Soll Orthex in die schon bestehende Gruppe \"GEOMETRIE\" eingefügt werden?"},
        {"Mathe", "Soll Orthex in die neu einzurichtende Gruppe \"Mathe\" eingefügt werden?"},
    };
    for (const Case& c : cases) {
        // Box, manager and dialog are shared by the rows of the table, so the records are cleared
        // and the dialog opened afresh; otherwise the counts below would add up.
        box.shown.clear();
        manager.commands.clear();
        ASSERT_TRUE(dialog.Open());
        dialog.NameBoxNotified(c.name);
        // The answers are used in order, one for each CreateItems call: No first, then Yes. No
        // command may be sent before the Yes.
        box.answers = {IDNO, IDYES};
        EXPECT_FALSE(dialog.CreateItems());  // Nein: the dialog stays open
        EXPECT_TRUE(manager.commands.empty());
        EXPECT_TRUE(dialog.CreateItems());
        ASSERT_EQ(box.shown.size(), 2u);
        EXPECT_EQ(box.shown[0].text, c.question);
        EXPECT_EQ(box.shown[0].caption, "Habe ich Sie richtig verstanden?");
        // Only the row with a title gets an item.
        ASSERT_EQ(manager.commands.size(), 3u);
        EXPECT_EQ(manager.commands[2], "[AddItem(\"/home/anna/Orthex/orthex\", \"ORTHEX\")]\r\n");
    }
}

TEST_F(IconData, MessagesThatKeepTheDialogOpen) {
    ASSERT_TRUE(dialog.Open());
    dialog.NameBoxNotified("");
    EXPECT_FALSE(dialog.CreateItems());
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].caption, "Kein gültiger Gruppenname verfügbar !");
    EXPECT_EQ(box.shown[0].text,
              "Wenn Sie Orthex in einer Gruppe des Programm-Managers installieren wollen, müssen "
              "Sie einen korrekten Namen für diese Gruppe angeben !");

    dialog.Click111();
    // Radio 111 stays ticked while the selection is gone, so the complaint is about the list and
    // not about the name.
    dialog.ListNotified(-1);  // selection removed
    EXPECT_FALSE(dialog.CreateItems());
    EXPECT_EQ(box.shown.back().caption, "Keine Gruppe ausgewählt !");

    dialog.ListNotified(1);
    // Index 0 refuses the very first command, CreateGroup. The one Yes answers the question, and
    // the error box that follows is therefore the last one recorded.
    manager.failAt = 0;
    box.answers = {IDYES};
    EXPECT_FALSE(dialog.CreateItems());
    EXPECT_EQ(box.shown.back().caption, "Programm-Manager-Fehler !");
    EXPECT_EQ(box.shown.back().text,
              "Die Einrichtung von Orthex  in der Gruppe \"geometrie\" war leider nicht "
              "erfolgreich.\n\nSie müssen Orthex \"von Hand\" im Programm-Manager (WIN 3.x) bzw. "
              "in der Task-Leiste (WIN 95) einrichten.\n\n Details entnehmen Sie bitte Ihrem "
              "WINDOWS-Handbuch.");
    EXPECT_EQ(box.shown.back().type, unsigned(MB_OK | MB_ICONSTOP));
}

}  // namespace
