#include "settings/macro_file_list.h"

#include "platform/profile.h"
#include "settings/macro_file_access.h"
#include "settings_fixture.h"

namespace {

struct TFakeMacro {
    std::string name;
    std::string file;
    bool saved = false;
};

// Loading only records the path and adds no macro, so tests fill macros themselves. The indexes
// are not checked and must be below MacroCount().
class TFakeMacros : public TMacroFileAccess {
  public:
    void LoadMacroFile(const std::string& path) override { loaded.push_back(path); }
    int MacroCount() const override { return static_cast<int>(macros.size()); }
    std::string MacroName(int index) const override { return macros[index].name; }
    std::string MacroFileName(int index) const override { return macros[index].file; }
    bool MacroEverSaved(int index) const override { return macros[index].saved; }
    std::optional<std::string> AskSaveFileName(const std::string& caption,
                                               const std::string& pattern,
                                               const std::string& proposal) override {
        // Joins the three arguments into one string, so a test can compare a whole dialog call at
        // once. An empty dialogAnswer stands for a cancelled dialog.
        dialogs.push_back(caption + "|" + pattern + "|" + proposal);
        return dialogAnswer;
    }
    // A failed save changes nothing, so the macro still counts as never saved. A successful one
    // stores the path, which MacroFileName then returns for the list.
    bool SaveMacro(int index, const std::string& path) override {
        if (!saveWorks) {
            return false;
        }
        macros[index].file = path;
        macros[index].saved = true;
        return true;
    }

    std::vector<TFakeMacro> macros;
    std::vector<std::string> loaded;
    std::vector<std::string> dialogs;
    std::optional<std::string> dialogAnswer;
    bool saveWorks = true;
};

// The macro name is part of the text, so a test that expects this question must call its unsaved
// macro "Dreieck".
const std::string question =
    "Das Makro \"Dreieck\" ist noch nicht gespeichert !\nWollen Sie es jetzt abspeichern ? ";

}  // namespace

class MacroFileList : public SettingsDir {
  protected:
    // Returns "-" for a key that is not there, which is how the tests see that a key was removed
    // or never written.
    std::string Key(int n) const { return GetProfileString(ini_, "MAKROS", MacroListKey(n), "-"); }
    TFakeMacros macros_;
    TQueuedBox box_;
};

TEST_F(MacroFileList, KeysCountOnWithoutGaps) {
    EXPECT_EQ(MacroListKey(1), "Makro01");
    EXPECT_EQ(MacroListKey(9), "Makro09");
    EXPECT_EQ(MacroListKey(10), "Makro10");
    EXPECT_EQ(MacroListKey(30), "Makro30");
}

TEST_F(MacroFileList, LoadsTheListedFilesAndReportsTheMissingOnes) {
    Put(Path("a.MAK"), "x");
    Put(Path("Sub Dir/B.mak"), "x");
    // Makro02 names a file that does not exist and gives the one message. The backslashes of
    // Makro03 must become slashes for its file to be found. The empty Makro04, and Makro05 with
    // the same file as Makro01, add neither a load nor a message.
    PutIni("[MAKROS]\r\nMakro01=" + Path("a.MAK") + "\r\nMakro02=" + Path("fehlt.MAK") +
           "\r\nMakro03=" + dir_.string() + "\\Sub Dir\\B.mak\r\n" +
           "Makro04=\r\nMakro05=" + Path("a.MAK") + "\r\n");
    LoadMacroFileList(ini_, macros_, box_);
    EXPECT_EQ(macros_.loaded, (std::vector<std::string>{Path("a.MAK"), Path("Sub Dir/B.mak")}));
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].text, "Diese Makrodatei konnte nicht gefunden werden !");
    EXPECT_EQ(box_.shown[0].caption, Path("fehlt.MAK"));
    EXPECT_EQ(box_.shown[0].type, MB_OK | MB_ICONSTOP);
}

TEST_F(MacroFileList, AMacroAnsweredNoIsLeftOutAndTheKeysStayWithoutGap) {
    // Three old keys but only two macros to list: Makro03 must be gone afterwards, not left with
    // its old value.
    PutIni("[MAKROS]\r\nMakro01=alt.MAK\r\nMakro02=alt2.MAK\r\nMakro03=alt3.MAK\r\n");
    macros_.macros = {
        {"Eins", "/m/eins.MAK", true}, {"Dreieck", "", false}, {"Zwei", "/m/zwei.MAK", true}};
    // One answer is enough, because only the unsaved macro in the middle leads to a question.
    // "Zwei" then takes the number 2 that the left-out macro would have had.
    box_.answers = {IDNO};
    EXPECT_EQ(SaveMacroFileList(ini_, macros_, box_), TMacroListSave::Saved);
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].text, question);
    EXPECT_EQ(box_.shown[0].caption, "Achtung !");
    EXPECT_EQ(box_.shown[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(Key(1), "/m/eins.MAK");
    EXPECT_EQ(Key(2), "/m/zwei.MAK");
    EXPECT_EQ(Key(3), "-");
}

TEST_F(MacroFileList, YesSavesTheMacroUnderTheChosenNameAndListsIt) {
    macros_.macros = {{"Dreieck", "", false}};
    box_.answers = {IDYES};
    macros_.dialogAnswer = "/m/dreieck.MAK";
    EXPECT_EQ(SaveMacroFileList(ini_, macros_, box_), TMacroListSave::Saved);
    // Nothing follows the last bar because the proposed file name is empty.
    EXPECT_EQ(macros_.dialogs, (std::vector<std::string>{"Makro speichern|*.MAK|"}));
    EXPECT_EQ(Key(1), "/m/dreieck.MAK");
}

TEST_F(MacroFileList, CancellingOrAFailedSaveStopsTheClose) {
    const struct {
        const char* what;
        int answer;
        std::optional<std::string> dialog;
        bool saveWorks;
    } cases[] = {
        {"Cancel in the question", IDCANCEL, {}, true},
        {"Cancel in the file dialog", IDYES, {}, true},
        // The macro is not in its file: closing now would lose it.
        {"the save failed", IDYES, "/voll/dreieck.MAK", false},
    };
    for (const auto& c : cases) {
        // File and macros are set up anew for each case, since the case before has already
        // replaced Makro01.
        PutIni("[MAKROS]\r\nMakro01=alt.MAK\r\n");
        macros_.macros = {
            {"Eins", "/m/eins.MAK", true}, {"Dreieck", "", false}, {"Zwei", "/m/zwei.MAK", true}};
        box_.answers = {c.answer};
        macros_.dialogAnswer = c.dialog;
        macros_.saveWorks = c.saveWorks;
        EXPECT_EQ(SaveMacroFileList(ini_, macros_, box_), TMacroListSave::CloseCancelled) << c.what;
        // What was written before the question stays.
        EXPECT_EQ(Key(1), "/m/eins.MAK") << c.what;
        // The stop comes at the second macro, so "Zwei" is not listed although it has a file.
        EXPECT_EQ(Key(2), "-") << c.what;
    }
}
