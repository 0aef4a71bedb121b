/*
 * Checks the logic behind the file dialog without any widgets: what the name box, the file list
 * and the directory list hold after each action. A choice is built from a proposal, a list of
 * patterns and a flag for the overwrite question, then Open lists the directory. Okay either
 * accepts a name, moves to another directory or refuses with a message or a beep. Listing a
 * directory also makes it the current one, so tests that loop over rows reset the current
 * directory before a row that depends on it.
 */
#include "ui/file_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messagebox.h"
#include "support/queued_box.h"
#include "support/temp_cwd.h"

namespace {

const char wrongExtension[] =
    "Die Erweiterung des Dateinamens paßt nicht\nzum ausgewählten Dateityp.";
const char overwrite[] =
    "Eine Datei dieses Namens existiert schon.\nSoll sie überschrieben werden?";

// Points in directory names do not count, and neither does a leading point, so "dir.x/figur" and
// ".profile" have no extension. A point at the end does count and gives ".".
TEST(PathExtensionOf, LastComponentFromItsLastPoint) {
    struct Case {
        const char* path;
        const char* extension;
    };
    const Case cases[] = {
        {"figur.geo", ".geo"}, {"FIGUR.GEO", ".GEO"}, {"figur", ""},
        {"a.b.geo", ".geo"},   {"dir.x/figur", ""},   {"dir.x/figur.bmp", ".bmp"},
        {"*.geo", ".geo"},     {"sub/", ""},          {".profile", ""},
        {"figur.", "."},       {"/home/a.b/c", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathExtension(c.path), c.extension) << c.path;
    }
}

// Entries are looked up by the text shown, because row numbers change with the listed directory.
// An unknown entry gives -1.
int RowOf(const TFileChoice& choice, const std::string& shown) {
    const auto& dirs = choice.Listing().directories;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        if (dirs[i].shown == shown) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class FileChoice : public TempCwd {
  protected:
    void SetUp() override {
        TempCwd::SetUp();
        // "Bild.GEO" and "figur.geo" differ in the case of their extension, so the tests see that
        // patterns match both.
        for (const char* f : {"figur.geo", "Bild.GEO", "alt.bmp", "sub/innen.geo", "sub/b.bmp"}) {
            Touch(f);
        }
    }
    TQueuedBox box;
};

// A directory in the proposal moves to the listing and leaves the bare name in the box; a
// backslash separates like a slash. The list follows the type and not the box: "*.bmp" stays in
// the box while the .geo files are shown.
TEST_F(FileChoice, OpeningListsTheProposalsDirectory) {
    struct Case {
        const char* proposal;
        const char* types;
        const char* box;
        const char* dir;  // relative to the test directory
        std::vector<std::string> files;
        const char* defaultExtension;
    };
    const Case cases[] = {
        {"KEINNAME.GEO", "*.GEO *.BMP", "KEINNAME.GEO", "", {"Bild.GEO", "figur.geo"}, ".geo"},
        {"KEINNAME", "*.GEO *.BMP", "KEINNAME", "", {"Bild.GEO", "figur.geo"}, ".geo"},
        {"sub/figur.geo", "*.GEO", "figur.geo", "sub", {"innen.geo"}, ".geo"},
        {"sub\\figur.geo", "*.GEO", "figur.geo", "sub", {"innen.geo"}, ".geo"},
        // An unlistable proposal falls back to the first type here.
        {"missing/figur.geo", "*.GEO", "*.geo", "", {"Bild.GEO", "figur.geo"}, ".geo"},
        {"makros.MAK", "*.MAK", "makros.MAK", "", {}, ".mak"},
        {"*.bmp", "*.GEO", "*.bmp", "", {"Bild.GEO", "figur.geo"}, ".geo"},
    };
    for (const Case& c : cases) {
        // The row before may have moved into "sub", and relative proposals start from the current
        // directory.
        std::filesystem::current_path(dir_);
        TFileChoice choice(c.proposal, c.types, false);
        choice.Open();
        SCOPED_TRACE(c.proposal);
        EXPECT_EQ(choice.BoxText(), c.box);
        // An empty string in the table stands for the test directory itself.
        EXPECT_EQ(choice.Listing().directory, *c.dir ? Path(c.dir) : dir_.string());
        EXPECT_EQ(Cwd(), choice.Listing().directory);
        EXPECT_EQ(choice.Listing().files, c.files);
        EXPECT_EQ(choice.DefaultExtension(), c.defaultExtension);
    }
}

// A name without extension gets the default one and is then matched against the disk without
// regard to case: "FIGUR" becomes "figur.geo". A pattern or a bare directory moves the listing
// instead of closing. "missing/figur.txt" has two faults and gives both the message and the beep.
TEST_F(FileChoice, OkayInTheLoadDialog) {
    struct Case {
        const char* typed;
        bool closes;
        const char* result;  // relative to the test directory
        bool message;        // the extension message
        int beeps;
        const char* box;  // the box afterwards when the dialog stays open
        const char* dir;  // and the listed directory
    };
    const Case cases[] = {
        {"figur", true, "figur.geo", false, 0, "", ""},
        {"neu", true, "neu.geo", false, 0, "", ""},      // the caller reports a missing file
        {"FIGUR", true, "figur.geo", false, 0, "", ""},  // the name on disk wins
        {"bild.geo", true, "Bild.GEO", false, 0, "", ""},
        {"sub/innen", true, "sub/innen.geo", false, 0, "", ""},
        {"sub/../a.b.geo", true, "a.b.geo", false, 0, "", ""},
        {"figur.txt", false, "", true, 0, "figur.txt", ""},
        {"sub/*.geo", false, "", false, 0, "*.geo", "sub"},
        {"sub\\*.geo", false, "", false, 0, "*.geo", "sub"},
        {"sub/", false, "", false, 0, "*.geo", "sub"},
        {"*.bmp", false, "", true, 0, "*.bmp", ""},
        {"missing/*.geo", false, "", false, 1, "", ""},
        {"missing/figur.txt", false, "", true, 1, "", ""},
    };
    for (const Case& c : cases) {
        std::filesystem::current_path(dir_);
        // A new box for each row starts the beeps and messages at zero.
        TQueuedBox answers;
        TFileChoice choice("KEINNAME", "*.GEO", false);
        choice.Open();
        // Taken after Open, so that a listing made by Okay would show as a higher count.
        const int listed = choice.ListingCount();
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(choice.Okay(c.typed, false, answers), c.closes);
        EXPECT_EQ(answers.beeps, c.beeps);
        // Must hold before the first message is read below.
        ASSERT_EQ(answers.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(answers.shown[0].text, wrongExtension);
            EXPECT_EQ(answers.shown[0].caption, "Falscher Dateiname !");
            EXPECT_EQ(answers.shown[0].type, MB_OK | MB_ICONSTOP);
        }
        if (c.closes) {
            EXPECT_EQ(choice.Result(), Path(c.result));
        } else if (c.beeps == 0) {
            EXPECT_EQ(choice.BoxText(), c.box);
            EXPECT_EQ(choice.Listing().directory, *c.dir ? Path(c.dir) : dir_.string());
        } else {
            // After a beep the old listing stays: no new one was made and the current directory
            // did not move.
            EXPECT_EQ(choice.ListingCount(), listed);
            EXPECT_EQ(Cwd(), dir_.string());
        }
    }
}

TEST_F(FileChoice, AbsolutePathsAndTheFocusInTheDirectoryList) {
    TFileChoice choice("KEINNAME", "*.GEO", false);
    choice.Open();
    // The file does not exist, yet a load dialog accepts its name.
    EXPECT_TRUE(choice.Okay(Path("sub/x.geo"), false, box));
    EXPECT_EQ(choice.Result(), Path("sub/x.geo"));

    // Enter in the directory list moves into the chosen directory, whatever the name.
    TFileChoice inList("KEINNAME", "*.GEO", false);
    inList.Open();
    // The second argument says that the focus is in the directory list. The same name would
    // otherwise be accepted or refused as a file; here just its directory is used and the name
    // stays in the box.
    EXPECT_FALSE(inList.Okay("sub/figur.geo", true, box));
    EXPECT_EQ(inList.Listing().directory, Path("sub"));
    EXPECT_EQ(inList.BoxText(), "figur.geo");
    EXPECT_TRUE(box.shown.empty());
}

// The question is asked about the completed name: "figur" becomes "figur.geo", which exists.
// "FIGUR.GEO" is asked about too, because it names the same file apart from case. No keeps the
// dialog open without a result.
TEST_F(FileChoice, OverwriteQuestionOnlyInSaveDialogsForExistingFiles) {
    struct Case {
        bool confirm;
        const char* typed;
        int answer;
        bool asked;
        bool closes;
    };
    const Case cases[] = {
        {true, "figur", IDNO, true, false},     {true, "figur.geo", IDYES, true, true},
        {true, "FIGUR.GEO", IDNO, true, false},  // the same file on disk
        {true, "neu.geo", IDNO, false, true},   {false, "figur.geo", IDNO, false, true},
    };
    for (const Case& c : cases) {
        TQueuedBox answers;
        // Queued for rows without a question as well; there the answer stays unused and the count
        // of messages shows that nobody asked.
        answers.answers.push_back(c.answer);
        TFileChoice choice("KEINNAME.GEO", "*.GEO *.BMP", c.confirm);
        choice.Open();
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(choice.Okay(c.typed, false, answers), c.closes);
        ASSERT_EQ(answers.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(answers.shown[0].text, overwrite);
            EXPECT_EQ(answers.shown[0].caption, "Achtung !");
            EXPECT_EQ(answers.shown[0].type, MB_YESNO | MB_ICONINFORMATION);
        }
        if (!c.closes) {
            EXPECT_TRUE(choice.Result().empty());
        }
    }
}

// The new extension replaces the old one or is added, and comes from the lowered pattern:
// "Figur.GEO" keeps its capital F and becomes "Figur.bmp". A directory in front leaves the box.
TEST_F(FileChoice, ChoosingATypeChangesTheNameAndTheList) {
    struct Case {
        const char* box;
        const char* after;
    };
    const Case cases[] = {
        {"figur.geo", "figur.bmp"},
        {"Figur.GEO", "Figur.bmp"},
        {"figur", "figur.bmp"},
        {"*.geo", "*.bmp"},
        {"sub/figur.geo", "figur.bmp"},
        {"figur.bmp", "figur.bmp"},  // the extension already fits: nothing moves
    };
    for (const Case& c : cases) {
        std::filesystem::current_path(dir_);
        TFileChoice choice("KEINNAME.GEO", "*.GEO *.BMP", true);
        choice.Open();
        SCOPED_TRACE(c.box);
        // Types count from 0, so 1 selects "*.BMP".
        choice.ChooseType(1, c.box);
        EXPECT_EQ(choice.CurrentPattern(), "*.bmp");
        EXPECT_EQ(choice.DefaultExtension(), ".bmp");
        EXPECT_EQ(choice.BoxText(), c.after);
    }
    // The row with "sub/figur.geo" may have changed the current directory, and the file list below
    // belongs to the test directory.
    std::filesystem::current_path(dir_);
    TFileChoice choice("KEINNAME.GEO", "*.GEO *.BMP", true);
    choice.Open();
    choice.ChooseType(1, "figur.geo");
    EXPECT_EQ(choice.Listing().files, std::vector<std::string>{"alt.bmp"});
    // The default extension has changed with the type, so "neu" becomes "neu.bmp". That file does
    // not exist, so no question comes up although this choice confirms.
    EXPECT_TRUE(choice.Okay("neu", false, box));
    EXPECT_EQ(choice.Result(), Path("neu.bmp"));
}

TEST_F(FileChoice, DirectoryEntriesCarryTheNameAlong) {
    TFileChoice choice("figur.geo", "*.GEO", false);
    choice.Open();
    // Reads the listing anew on each call, which matters once a directory has been entered and the
    // rows have changed.
    const auto row = [&](const std::string& shown) { return RowOf(choice, shown); };
    choice.SelectDirectory(row("[sub]"));
    EXPECT_EQ(choice.BoxText(), "sub/figur.geo");
    // Selecting replaces the directory part chosen before, giving "/figur.geo" and not a path
    // below "sub". Nothing is listed until the entry is entered.
    choice.SelectDirectory(row("[-/-]"));
    EXPECT_EQ(choice.BoxText(), "/figur.geo");
    choice.SelectDirectory(row("[-~-]"));
    EXPECT_EQ(choice.BoxText(), Path("home") + "/figur.geo");

    // Entering makes the directory current, so its name is no longer needed in front of the file
    // name.
    EXPECT_TRUE(choice.EnterDirectory(row("[sub]"), box));
    EXPECT_EQ(Cwd(), Path("sub"));
    EXPECT_EQ(choice.BoxText(), "figur.geo");
    EXPECT_EQ(choice.Listing().files, std::vector<std::string>{"innen.geo"});
    choice.SelectFile(0);
    EXPECT_EQ(choice.BoxText(), "innen.geo");

    // The home directory does not exist: entering it beeps and stays.
    const int home = row("[-~-]");
    EXPECT_FALSE(choice.EnterDirectory(home, box));
    EXPECT_EQ(box.beeps, 1);
    // A failed entry must leave the current directory where the last successful one put it.
    EXPECT_EQ(Cwd(), Path("sub"));
}

}  // namespace
