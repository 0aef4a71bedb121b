/*
 * Runs the macro commands and the saving and restoring of the macro file list on a real
 * TMacroList, with a host that plays the user. The commands and the file list share one list and
 * one host, so what Save records about a macro decides whether closing asks for it. Answers are
 * queued before the call that uses them, and the dialogs shown are read back afterwards. An empty
 * queue of file or text answers acts as a cancelled dialog.
 */
#include <gtest/gtest.h>

#include "macros/macro_commands.h"
#include "macros/macro_file_access.h"
#include "macros/macro_list.h"
#include "macros/mak_file.h"
#include "mak_bytes.h"
#include "platform/profile.h"
#include "scripted_macro_host.h"
#include "settings/macro_file_list.h"

namespace {

const char noMacro[] = "Es ist überhaupt kein Makro aktiv !";

// The list and the host are declared first because the two objects after them are built on them.
class MacroCommands : public SettingsDir {
  protected:
    // A MAK file on disk, loaded into the list.
    void LoadFile(const std::string& name) {
        // The string is built from the iterator range, so zero bytes in the binary data do not cut
        // it short.
        const auto bytes = MidpointMacroBytes();
        Put(Path(name), std::string(bytes.begin(), bytes.end()));
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(LoadMacroFile(list_, Path(name), host_.box));
    }
    // The default "-" marks a key that is not in the profile.
    std::string Key(int n) const { return GetProfileString(ini_, "MAKROS", MacroListKey(n), "-"); }
    std::string Question(const std::string& name) const {
        return "Das Makro \"" + name +
               "\" ist noch nicht gespeichert !\nWollen Sie es jetzt abspeichern ? ";
    }

    TMacroList list_;
    TScriptedMacroHost host_;
    TMacroCommands commands_{list_, host_};
    TMacroListFiles files_{list_, host_};
};

}  // namespace

// An empty list gives a message and -1, a single macro is taken without asking, and only several
// bring up the choice. A cancelled choice is -1 too, but without needing a message.
TEST_F(MacroCommands, ChoosingAMacroAsksOnlyWhenThereAreSeveral) {
    EXPECT_EQ(commands_.ChooseMacro(), -1);
    ASSERT_EQ(host_.box.shown.size(), 1u);
    EXPECT_EQ(host_.box.shown[0].text, noMacro);
    EXPECT_EQ(host_.box.shown[0].caption, "Achtung !");
    list_.Create("Erstes", "");
    EXPECT_EQ(commands_.ChooseMacro(), 0);
    EXPECT_TRUE(host_.choices.empty());
    list_.Create("Zweites", "");
    host_.chooseAnswer = 1;
    EXPECT_EQ(commands_.ChooseMacro(), 1);
    ASSERT_EQ(host_.choices.size(), 1u);
    EXPECT_EQ(host_.choices[0], (std::vector<std::string>{"Erstes", "Zweites"}));
    host_.chooseAnswer = -1;
    EXPECT_EQ(commands_.ChooseMacro(), -1);
}

TEST_F(MacroCommands, MacroChoiceDialogRules) {
    TMacroChoice choice({"A", "B", "C"});
    // The last entry is preselected, index 2 of three.
    EXPECT_EQ(choice.InitialEntry(), 2);
    EXPECT_EQ(choice.Okay(1, host_.box), 1);
    EXPECT_TRUE(host_.box.shown.empty());
    EXPECT_EQ(choice.Okay(-1, host_.box), -1);
    ASSERT_EQ(host_.box.shown.size(), 1u);
    EXPECT_EQ(host_.box.shown[0].text, "Sie müssen eines der Makros in der Liste markieren!");
    EXPECT_EQ(host_.box.shown[0].caption, "Achtung !");
}

TEST_F(MacroCommands, EditingTheDescriptionRenamesTheMenuEntry) {
    LoadFile("A.MAK");
    // Six characters more than the 1024 that are kept, to show that the help text is cut.
    host_.textAnswers.push_back({"Halbierung", std::string(1030, 'h')});
    commands_.EditDescription();
    ASSERT_EQ(host_.edited, (std::vector<std::string>{"Mitte"}));
    EXPECT_EQ(list_.MenuEntries()[0].text, "Halbierung");
    EXPECT_EQ(list_.At(0)->helpText, std::string(1024, 'h'));
    // The file holds the old texts.
    EXPECT_FALSE(files_.MacroEverSaved(0));
    // The one text answer was used up by the first call, so this edit is cancelled and must change
    // nothing.
    commands_.EditDescription();  // cancelled
    EXPECT_EQ(list_.At(0)->name, "Halbierung");

    commands_.ShowHelp(0);
    EXPECT_EQ(host_.helps, (std::vector<std::string>{"Hilfe zum Makro \"Halbierung\"|" +
                                                     std::string(1024, 'h')}));
}

TEST_F(MacroCommands, SaveLoadAndDelete) {
    commands_.Save();
    EXPECT_EQ(host_.box.shown.back().text, noMacro);
    EXPECT_TRUE(host_.fileDialogs.empty());

    list_.Create("Neu", "");
    host_.fileAnswers.push_back(Path("NEU.MAK"));
    commands_.Save();
    // The recorded parts are title, pattern, suggested name and S for saving or L for loading. The
    // suggestion is empty because the macro has no file yet.
    EXPECT_EQ(host_.fileDialogs.back(), "Makro speichern|*.MAK||S");
    EXPECT_EQ(list_.At(0)->fileName, Path("NEU.MAK"));
    EXPECT_TRUE(files_.MacroEverSaved(0));

    host_.fileAnswers.push_back(Path("NEU.MAK"));
    commands_.Load();
    EXPECT_EQ(host_.fileDialogs.back(), "Makro laden|*.MAK||L");
    // Loading a file whose macro is already in the list adds a second one; it does not replace the
    // first.
    ASSERT_EQ(list_.Count(), 2);
    EXPECT_EQ(list_.At(1)->name, "Neu");
    // Only the loaded macro has a menu entry, the one made by Create has none. That is why
    // deleting index 1 empties the menu below.
    ASSERT_EQ(list_.MenuEntries().size(), 1u);
    EXPECT_EQ(list_.MenuEntries()[0].command, 171);

    host_.chooseAnswer = 1;
    commands_.Delete();
    EXPECT_EQ(list_.Count(), 1);
    EXPECT_TRUE(list_.MenuEntries().empty());
    EXPECT_TRUE(std::filesystem::exists(Path("NEU.MAK")));
    commands_.Load();  // cancelled
    EXPECT_EQ(list_.Count(), 1);
}

// A missing file is reported with its path as the caption, and loading goes on with the next key.
// A file listed twice is loaded twice.
TEST_F(MacroCommands, StartUpLoadsTheListedFilesAndReportsMissingOnes) {
    const auto bytes = MidpointMacroBytes();
    Put(Path("A.MAK"), std::string(bytes.begin(), bytes.end()));
    PutIni("[MAKROS]\r\nMakro01=" + Path("A.MAK") + "\r\nMakro02=" + Path("fehlt.MAK") +
           "\r\nMakro03=" + Path("A.MAK") + "\r\n");
    LoadMacroFileList(ini_, files_, host_.box);
    ASSERT_EQ(list_.Count(), 2);
    EXPECT_EQ(list_.MenuEntries().size(), 2u);
    ASSERT_EQ(host_.box.shown.size(), 1u);
    EXPECT_EQ(host_.box.shown[0].caption, Path("fehlt.MAK"));
    // A deleted macro leaves the list at the next end; the missing file is not kept either.
    host_.chooseAnswer = 0;
    commands_.Delete();
    EXPECT_EQ(SaveMacroFileList(ini_, files_, host_.box), TMacroListSave::Saved);
    // One of the two A.MAK macros is left, and the keys are numbered anew from 1, so the old
    // second key has to disappear.
    EXPECT_EQ(Key(1), Path("A.MAK"));
    EXPECT_EQ(Key(2), "-");
}

TEST_F(MacroCommands, ClosingWritesTheFilesOfSavedMacrosAndAsksForTheOthers) {
    LoadFile("A.MAK");
    list_.Create("Ungespeichert", "");
    LoadFile("B.MAK");
    // One answer is enough, since only the macro without a file is asked about. After No it is
    // left out and the numbering closes up: B.MAK becomes the second key, not the third.
    host_.box.answers = {IDNO};
    EXPECT_EQ(SaveMacroFileList(ini_, files_, host_.box), TMacroListSave::Saved);
    ASSERT_EQ(host_.box.shown.size(), 1u);
    EXPECT_EQ(host_.box.shown[0].text, Question("Ungespeichert"));
    EXPECT_EQ(Key(1), Path("A.MAK"));
    EXPECT_EQ(Key(2), Path("B.MAK"));
    EXPECT_EQ(Key(3), "-");
}

TEST_F(MacroCommands, ClosingNeverDropsAnUnsavedMacroSilently) {
    list_.Create("Neu", "");
    // Yes, then the file dialog is cancelled: the program must stay open.
    host_.box.answers = {IDYES};
    EXPECT_EQ(SaveMacroFileList(ini_, files_, host_.box), TMacroListSave::CloseCancelled);
    EXPECT_EQ(list_.Count(), 1);
    // Cancel on the question.
    host_.box.answers = {IDCANCEL};
    EXPECT_EQ(SaveMacroFileList(ini_, files_, host_.box), TMacroListSave::CloseCancelled);
    // A write that failed before does not count as saved.
    host_.fileAnswers.push_back(Path("fehlt/NEU.MAK"));
    commands_.Save();
    // Cleared so that the count of two covers this pass alone: the question, then the write error.
    host_.box.shown.clear();
    host_.box.answers = {IDYES};
    host_.fileAnswers.push_back(Path("fehlt/NEU.MAK"));
    EXPECT_EQ(SaveMacroFileList(ini_, files_, host_.box), TMacroListSave::CloseCancelled);
    ASSERT_EQ(host_.box.shown.size(), 2u);
    EXPECT_EQ(host_.box.shown[0].text, Question("Neu"));
    EXPECT_EQ(host_.box.shown[1].caption, "Datei-Schreibfehler !");
    EXPECT_EQ(host_.fileDialogs.back(), "Makro speichern|*.MAK|" + Path("fehlt/NEU.MAK") + "|S");
    // Yes with a file that can be written.
    host_.box.answers = {IDYES};
    host_.fileAnswers.push_back(Path("NEU.MAK"));
    // Only now is the file list stored, after the macro itself has reached the disk.
    EXPECT_EQ(SaveMacroFileList(ini_, files_, host_.box), TMacroListSave::Saved);
    EXPECT_EQ(Key(1), Path("NEU.MAK"));
    EXPECT_TRUE(std::filesystem::exists(Path("NEU.MAK")));
}
