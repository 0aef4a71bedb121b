/*
 * Drives the file commands of the running program as a user would and checks the drawing's name,
 * the files on disk, the changed flag and the messages afterwards. A test queues its answers
 * first, either a dialog answer through the timer or button codes in messages.answers, and then
 * triggers the menu command, which does not return until its modal dialogs are done. The object
 * count tells which drawing is loaded: five for a new one, and one more for each point clicked.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "app/main_menu.h"
#include "app_fixture.h"
#include "file_dialog_driver.h"
#include "files/web_page_file.h"
#include "model/drawing.h"
#include "model/geo_object.h"
#include "platform/strings.h"

namespace {

class FileCommandsTest : public ::testing::Test, public TAppFixture {
  protected:
    // As a member of the derived class it is destroyed before the TAppFixture base that holds dir,
    // so the current directory is moved back while the temporary one still exists.
    TKeepCurrentDir keepDir;
    void Choose(int command) { window->Menu().Action(command)->trigger(); }
    // A base point made with "&Punkt" and a click.
    void ClickPoint(int x, int y) {
        Choose(121);
        QTest::mouseClick(&Draw(), Qt::LeftButton, {}, QPoint(x, y));
    }
    int Objects() const { return document.Drawing().Count(); }
};

TEST_F(FileCommandsTest, SaveNewAndLoadMakeARoundTripThroughTheFileDialog) {
    Start();
    ClickPoint(100, 100);
    ClickPoint(200, 120);
    // Five objects of a new drawing plus the two points; the load further down must bring back the
    // same seven.
    ASSERT_EQ(Objects(), 7);
    ASSERT_TRUE(document.Changed());

    // An untitled drawing is saved under a new name; the default extension is added.
    std::string caption;
    TypeIntoNextFileDialog(dir.File("figur"), &caption);
    Choose(103);
    EXPECT_EQ(caption, LoadText(463));
    const std::string saved = dir.File("figur.geo");
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(document.geoFileName, saved);
    EXPECT_FALSE(document.Changed());
    EXPECT_FALSE(document.untitled);
    EXPECT_NE(window->windowTitle().toStdString().find("figur.geo"), std::string::npos);

    // New on a saved drawing asks nothing.
    Choose(101);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(Objects(), 5);
    EXPECT_TRUE(document.untitled);
    EXPECT_EQ(document.geoFileName, LoadText(460));
    EXPECT_EQ(window->windowTitle(), "ORTHEX - [ KEINNAME ]");

    // The name is again typed without extension, and the load still finds figur.geo, so the
    // default extension applies here too.
    TypeIntoNextFileDialog(dir.File("figur"), &caption);
    Choose(102);
    EXPECT_EQ(caption, LoadText(462));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(Objects(), 7);
    EXPECT_EQ(document.geoFileName, saved);
    EXPECT_FALSE(document.untitled);
}

TEST_F(FileCommandsTest, NewOnAChangedDrawingAsksAndCancelKeepsIt) {
    Start();
    ClickPoint(100, 100);
    messages.answers = {IDCANCEL};
    Choose(101);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, LoadText(461));
    EXPECT_EQ(messages.boxes[0].type, static_cast<unsigned>(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(Objects(), 6);

    // The cancelled question left the drawing changed, so 101 asks again; this time the answer
    // discards the point and the count falls from 6 to 5.
    messages.answers = {IDNO};
    Choose(101);
    EXPECT_EQ(Objects(), 5);
    EXPECT_FALSE(document.Changed());
}

TEST_F(FileCommandsTest, SaveAsBitmapKeepsTheDrawingsNameAndModifiedState) {
    Start();
    ClickPoint(100, 100);
    const std::string nameBefore = document.geoFileName;
    // The user switches the type to bitmaps, which turns the name into a bitmap name.
    AnswerNextDialog<TFileDialog>([this](TFileDialog& dialog) {
        auto* box = dialog.Control<QLineEdit>(100);
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(dir.File("bild")));
        auto* types = dialog.Control<QComboBox>(104);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        QTest::mouseClick(dialog.Control<QPushButton>(IDOK), Qt::LeftButton);
    });
    Choose(104);
    EXPECT_TRUE(std::filesystem::exists(dir.File("bild.bmp")));
    // The two headers of a BMP take 14 + 40 = 54 bytes, so a larger file holds pixels as well.
    EXPECT_GT(std::filesystem::file_size(dir.File("bild.bmp")), 54u);
    // Writing a bitmap does not count as saving the drawing, whose point exists nowhere on disk
    // yet.
    EXPECT_EQ(document.geoFileName, nameBefore);
    EXPECT_TRUE(document.Changed());
    EXPECT_TRUE(document.untitled);
}

TEST_F(FileCommandsTest, LoadOfAMissingFileShows454AndKeepsTheDrawing) {
    Start();
    ClickPoint(100, 100);
    // Without this the load would first ask whether to discard the changes, and the error would
    // not be the single box.
    document.MarkUnchanged();
    TypeIntoNextFileDialog(dir.File("fehlt.geo"));
    Choose(102);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, LoadText(454));
    EXPECT_EQ(messages.boxes[0].caption, LoadText(450));
    EXPECT_EQ(Objects(), 6);
}

TEST_F(FileCommandsTest, LoadOfAChangedDrawingAsksToDiscardIt) {
    Start();
    ClickPoint(100, 100);
    messages.answers = {IDNO};
    // No dialog answer is queued: after "Nein" the command must end before the file dialog opens,
    // which would otherwise wait with nobody to close it.
    Choose(102);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, LoadText(551));
    EXPECT_EQ(Objects(), 6);
}

TEST_F(FileCommandsTest, AFailedLoadKeepsTheFileNameSoASaveCannotOverwriteTheBadFile) {
    Start();
    const std::string bad = dir.File("kaputt.GEO");
    {
        // The inner block closes the stream, so the 8 bytes of "kein GEO" are on disk before the
        // load reads them.
        std::ofstream out(bad);
        out << "kein GEO";
    }
    TypeIntoNextFileDialog(bad);
    Choose(102);
    EXPECT_FALSE(messages.boxes.empty());
    EXPECT_NE(document.geoFileName, bad);
    EXPECT_EQ(std::filesystem::file_size(bad), 8u);
}

// Neu or Ende on a changed drawing, 461 answered "Ja", and the save does not happen: the
// drawing must stay, whether the file dialog was cancelled or the file could not be written.
TEST_F(FileCommandsTest, AChangedDrawingWhoseSaveDidNotHappenStays) {
    enum class How { Cancelled, Failed };
    for (const How how : {How::Cancelled, How::Failed}) {
        for (const bool ende : {false, true}) {
            SCOPED_TRACE(std::string(how == How::Cancelled ? "cancelled" : "failed") +
                         (ende ? ", Ende" : ", Neu"));
            // Each of the four runs gets a program of its own; the fixture the test class inherits
            // is not started here.
            TAppFixture fixture;
            fixture.Start();
            auto choose = [&](int command) { fixture.window->Menu().Action(command)->trigger(); };
            fixture.Core().Command(121);
            QTest::mouseClick(&fixture.Draw(), Qt::LeftButton, {}, QPoint(100, 100));
            const std::string folder = fixture.dir.File("ordner");
            // To make a write fail, the drawing is first saved properly, which gives it a name,
            // then changed by a second point, and its folder is removed. The save after "Ja" then
            // goes to that name without a dialog and cannot create the file.
            if (how == How::Failed) {
                std::filesystem::create_directories(folder);
                TypeIntoNextFileDialog(folder + "/figur.geo");
                choose(103);
                ASSERT_FALSE(fixture.document.untitled);
                fixture.Core().Command(121);
                QTest::mouseClick(&fixture.Draw(), Qt::LeftButton, {}, QPoint(200, 100));
                std::filesystem::remove_all(folder);
            } else {
                // The drawing is still untitled, so the save after "Ja" opens the file dialog, and
                // this queued answer cancels it.
                AnswerNextDialog<TFileDialog>([](TFileDialog& dialog) {
                    QTest::mouseClick(dialog.Control<QPushButton>(IDCANCEL), Qt::LeftButton);
                });
            }
            const int objects = fixture.document.Drawing().Count();
            ASSERT_TRUE(fixture.document.Changed());
            fixture.messages.boxes.clear();
            fixture.messages.answers = {IDYES};
            if (ende) {
                EXPECT_FALSE(fixture.window->close());
            } else {
                choose(101);
            }
            std::vector<std::string> texts;
            for (const TRecordedBox& box : fixture.messages.boxes) {
                texts.push_back(box.text);
            }
            // A cancelled dialog adds no message of its own; a failed write is reported by 457
            // after the question.
            std::vector<std::string> expected{LoadText(461)};
            if (how == How::Failed) {
                expected.push_back(LoadText(457));
            }
            EXPECT_EQ(texts, expected);
            EXPECT_EQ(fixture.document.Drawing().Count(), objects);
            EXPECT_TRUE(fixture.document.Changed());
            EXPECT_TRUE(fixture.window->isVisible());
            // No answers left: the next question is answered "Nein" by the test.
            fixture.messages.answers = {IDNO};
            fixture.window->close();
        }
    }
}

// The extension is what follows the last point of the name; points in directory names and
// further points in the name do not count.
TEST_F(FileCommandsTest, SaveAsTakesTheExtensionAfterTheLastPoint) {
    Start();
    ClickPoint(100, 100);
    const std::string folder = dir.File("klasse.7b");
    std::filesystem::create_directories(folder);
    struct Case {
        std::string typed;
        std::string written;
    };
    // The folder klasse.7b has a point itself: a search over the whole path would take
    // "7b/Dreieck" for the extension of the third name and add no .geo.
    const Case cases[] = {
        {dir.File("Dreieck.v2.geo"), dir.File("Dreieck.v2.geo")},
        {folder + "/Dreieck.v2.GEO", folder + "/Dreieck.v2.GEO"},
        {folder + "/Dreieck", folder + "/Dreieck.geo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.boxes.clear();
        TypeIntoNextFileDialog(c.typed);
        Choose(104);
        EXPECT_TRUE(messages.boxes.empty());
        ASSERT_TRUE(std::filesystem::exists(c.written));
        EXPECT_EQ(document.geoFileName, c.written);
        EXPECT_FALSE(document.Changed());
        // Reading the file back shows that it holds the drawing; the save cleared the changed
        // flag, so the load asks nothing.
        TypeIntoNextFileDialog(c.written);
        Choose(102);
        EXPECT_EQ(Objects(), 6);
    }
}

}  // namespace

TEST_F(FileCommandsTest, SaveAsWebPageWithoutTheBundleBesideTheProgramSaysWhatIsMissing) {
    Start();
    ClickPoint(100, 100);
    const std::string nameBefore = document.geoFileName;
    std::string typeShown;
    // The fourth type is the web page; no bundle lies beside the test program.
    AnswerNextDialog<TFileDialog>([this, &typeShown](TFileDialog& dialog) {
        auto* box = dialog.Control<QLineEdit>(100);
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(dir.File("seite")));
        auto* types = dialog.Control<QComboBox>(104);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(types, Qt::Key_Down);
        typeShown = types->currentText().toStdString();
        QTest::mouseClick(dialog.Control<QPushButton>(IDOK), Qt::LeftButton);
    });
    Choose(104);
    EXPECT_EQ(typeShown, "Webseite (*.HTM)");
    ASSERT_EQ(messages.boxes.size(), 1u);
    // The message names the file that was looked for; no page is written and the drawing keeps its
    // name.
    EXPECT_EQ(messages.boxes[0].text, FillFormat(LoadText(1710), {ProgramWebDir() + "/page.html"}));
    EXPECT_EQ(messages.boxes[0].caption, LoadText(449));
    EXPECT_FALSE(std::filesystem::exists(dir.File("seite.htm")));
    EXPECT_EQ(document.geoFileName, nameBefore);
}
