// "Speichern unter" with the TikZ type writes the picture and leaves the drawing as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <fstream>
#include <iterator>

#include "app/main_menu.h"
#include "app_fixture.h"
#include "platform/number_text.h"
#include "file_dialog_driver.h"

namespace {

// GoogleTest builds a new object for each test, so each one gets its own window, document and
// directory from the app fixture.
class TikzSaveAsTest : public ::testing::Test, public TAppFixture {
  protected:
    TKeepCurrentDir keepDir;
};

TEST_F(TikzSaveAsTest, TheTexTypeWritesADocumentWithThePicture) {
    Start();
    // One point is enough to give the picture some content and the document an unsaved change.
    window->Menu().Action(121)->trigger();
    QTest::mouseClick(&Draw(), Qt::LeftButton, {}, QPoint(150, 120));
    const std::string nameBefore = document.geoFileName;
    std::vector<std::string> types;
    // Only registers the answer; it runs while command 104 is being triggered below, so the
    // variables it captures by reference are still alive.
    AnswerNextDialog<TFileDialog>([&](TFileDialog& dialog) {
        auto* box = dialog.Control<QLineEdit>(100);
        box->selectAll();
        // Typed without an extension: the file is later read as blatt.tex, so the chosen type has
        // to add it.
        QTest::keyClicks(box, QString::fromStdString(dir.File("blatt")));
        auto* list = dialog.Control<QComboBox>(104);
        for (int i = 0; i < list->count(); ++i) {
            types.push_back(list->itemText(i).toStdString());
        }
        list->setFocus();
        // Two steps down lead from the first entry to the third, which is types[2].
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::mouseClick(dialog.Control<QPushButton>(IDOK), Qt::LeftButton);
    });
    window->Menu().Action(104)->trigger();
    ASSERT_EQ(types.size(), 4u);  // GEO, BMP, TEX and the web page
    EXPECT_NE(types[2].find("*.TEX"), std::string::npos);

    std::ifstream in(dir.File("blatt.tex"));
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // rfind from position 0 tests the beginning of the text. A file that was not written reads as
    // empty and fails here.
    EXPECT_EQ(text.rfind("\\documentclass", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("\\begin{tikzpicture}"), std::string::npos);
    // The page is the window, in centimetres, with a point in every locale.
    const std::string paper =
        "paperwidth=" + FixedText(Draw().width() / document.Context().pixelsPerCm, 0, 3) +
        "cm,paperheight=" + FixedText(Draw().height() / document.Context().pixelsPerCm, 0, 3) +
        "cm";
    EXPECT_NE(text.find(paper), std::string::npos) << paper;
    EXPECT_NE(text.find("\\path["), std::string::npos) << "the point's mark";
    EXPECT_EQ(document.geoFileName, nameBefore);
    // Writing the picture does not count as saving: the drawing keeps its name and its unsaved
    // change.
    EXPECT_TRUE(document.Changed());
    EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
