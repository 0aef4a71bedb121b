#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "app/main_menu.h"
#include "app_fixture.h"
#include "file_dialog_driver.h"
#include "model/drawing.h"
#include "platform/strings.h"

namespace {

class FileCommandsTest : public ::testing::Test, public TAppFixture {
  protected:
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
    ASSERT_EQ(Objects(), 7);
    ASSERT_TRUE(document.modified);

    // An untitled drawing is saved under a new name; the default extension is added.
    std::string caption;
    TypeIntoNextFileDialog(dir.File("figur"), &caption);
    Choose(103);
    EXPECT_EQ(caption, LoadText(463));
    const std::string saved = dir.File("figur.geo");
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(document.geoFileName, saved);
    EXPECT_FALSE(document.modified);
    EXPECT_FALSE(document.untitled);
    EXPECT_NE(window->windowTitle().toStdString().find("figur.geo"), std::string::npos);

    // New on a saved drawing asks nothing.
    Choose(101);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(Objects(), 5);
    EXPECT_TRUE(document.untitled);
    EXPECT_EQ(document.geoFileName, LoadText(460));
    EXPECT_EQ(window->windowTitle(), "ORTHEX - [ KEINNAME ]");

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

    messages.answers = {IDNO};
    Choose(101);
    EXPECT_EQ(Objects(), 5);
    EXPECT_FALSE(document.modified);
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
    EXPECT_GT(std::filesystem::file_size(dir.File("bild.bmp")), 54u);
    EXPECT_EQ(document.geoFileName, nameBefore);
    EXPECT_TRUE(document.modified);
    EXPECT_TRUE(document.untitled);
}

TEST_F(FileCommandsTest, LoadOfAMissingFileShows454AndKeepsTheDrawing) {
    Start();
    ClickPoint(100, 100);
    document.modified = false;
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
    Choose(102);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, LoadText(551));
    EXPECT_EQ(Objects(), 6);
}

TEST_F(FileCommandsTest, AFailedLoadKeepsTheFileNameSoASaveCannotOverwriteTheBadFile) {
    Start();
    const std::string bad = dir.File("kaputt.GEO");
    {
        std::ofstream out(bad);
        out << "kein GEO";
    }
    TypeIntoNextFileDialog(bad);
    Choose(102);
    EXPECT_FALSE(messages.boxes.empty());
    EXPECT_NE(document.geoFileName, bad);
    EXPECT_EQ(std::filesystem::file_size(bad), 8u);
}

}  // namespace
