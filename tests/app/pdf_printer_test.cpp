// The "PDF-Datei" printer asks for its file through the program's file dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/main_menu.h"
#include "app_fixture.h"
#include "file_dialog_driver.h"
#include "platform/strings.h"

namespace {

// Prints a sample drawing to a file in the test's own directory. The base class is constructed
// before the members, so dir is ready when the two paths are built from it.
class PdfPrinterTest : public ::testing::Test, public TAppFixture {
  protected:
    TKeepCurrentDir keepDir;
    std::string geo = dir.File("thales.geo");
    std::string pdf = dir.File("thales.pdf");

    void StartWithSample() {
        // The sample is copied so that the name proposed beside the drawing falls into the test
        // directory and not into the source tree.
        std::filesystem::copy_file(std::string(ORTHEX_SOURCE_DIR) + "/res/samples/THALES.GEO", geo);
        Start({geo});
        ASSERT_TRUE(window->Output().Selection().Choose("PDF-Datei"));
    }
    void Print() { window->Menu().Action(106)->trigger(); }
    // A missing file reads as an empty string, and substr(0, 5) of that is valid, so the
    // comparison with "%PDF-" fails without an exception.
    std::string Bytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(PdfPrinterTest, ProposesTheNameBesideTheDrawingAndSaysWhereItWrote) {
    StartWithSample();
    std::string proposed;
    std::string caption;
    // Set before Print, which returns once the dialog has closed; the captured locals are
    // therefore still alive when the handler fills them. Return accepts the proposed name
    // unchanged.
    AnswerNextDialog<TFileDialog>([&](TFileDialog& dialog) {
        caption = dialog.windowTitle().toStdString();
        auto* box = dialog.Control<QLineEdit>(100);
        proposed = box->text().toStdString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Print();
    EXPECT_EQ(caption, "PDF-Datei schreiben");
    EXPECT_NE(proposed.find("thales.pdf"), std::string::npos) << proposed;
    EXPECT_EQ(Bytes(pdf).substr(0, 5), "%PDF-");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Der Ausdruck steht in der Datei\n" + pdf);
    EXPECT_EQ(messages.boxes[0].type, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
}

TEST_F(PdfPrinterTest, AnExistingFileIsReplacedOnlyAfterYes) {
    StartWithSample();
    { std::ofstream(pdf) << "alt"; }

    // "Nein" keeps the file and the dialog; Abbrechen then prints nothing.
    messages.answers = {IDNO};
    // After "Nein" the dialog must still be open, so the same handler can go on to cancel it.
    AnswerNextDialog<TFileDialog>([](TFileDialog& dialog) {
        QTest::keyClick(dialog.Control<QLineEdit>(100), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.Control<QPushButton>(IDCANCEL), Qt::LeftButton);
    });
    Print();
    ASSERT_EQ(messages.boxes.size(), 1u) << "the replace question only";
    EXPECT_EQ(messages.boxes[0].type, static_cast<unsigned>(MB_YESNO | MB_ICONINFORMATION));
    EXPECT_EQ(Bytes(pdf), "alt");

    messages.answers = {IDYES};
    TypeIntoNextFileDialog(pdf);
    Print();
    EXPECT_EQ(Bytes(pdf).substr(0, 5), "%PDF-");
    // The boxes add up over both runs: the question answered No, the question answered Yes, then
    // the report at index 2.
    ASSERT_EQ(messages.boxes.size(), 3u);
    EXPECT_EQ(messages.boxes[2].text, "Der Ausdruck steht in der Datei\n" + pdf);
}

}  // namespace
