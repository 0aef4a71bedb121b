// The dialogs around printing as a user meets them: Qt's page set-up in German, the preview
// and printing from it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTranslator>
#include <filesystem>

#include "app/main_menu.h"
#include "app/qt_german.h"
#include "app_fixture.h"
#include "file_dialog_driver.h"
#include "print/print_preview.h"
#include "print/printer_setup_dialog.h"

namespace {

// Every text a dialog shows: title, labels, buttons, group titles and list entries.
QStringList TextsOf(QWidget& dialog) {
    // Gathers the texts by widget type, so a label counts even if it has no known object name.
    // Combo boxes contribute their whole list, not just the current entry.
    QStringList texts{dialog.windowTitle()};
    for (const auto* w : dialog.findChildren<QLabel*>()) {
        texts << w->text();
    }
    for (const auto* w : dialog.findChildren<QAbstractButton*>()) {
        texts << w->text();
    }
    for (const auto* w : dialog.findChildren<QGroupBox*>()) {
        texts << w->title();
    }
    for (const auto* w : dialog.findChildren<QComboBox*>()) {
        for (int i = 0; i < w->count(); ++i) {
            texts << w->itemText(i);
        }
    }
    // The shortcut marks go, since one inside a word would hide it from the search: "Ab&brechen"
    // has to equal "Abbrechen".
    for (QString& t : texts) {
        t.remove(QLatin1Char('&'));
    }
    return texts;
}

// The English labels of Qt's page set-up and print dialogs.
QStringList EnglishIn(const QStringList& texts) {
    // The word boundaries demand whole words, so "Paper size" is found while "Papier" is not.
    // Being static, the pattern is compiled once.
    static const QRegularExpression english(
        QStringLiteral("\\b(Cancel|Close|Paper|Orientation|Portrait|Landscape|Millimeters|"
                       "Margins|Page size|Width|Height|Printer|Properties|Print|Page Setup|"
                       "Reverse landscape|Reverse portrait|Top margin|Left margin|Units)\\b"));
    QStringList found;
    for (const QString& t : texts) {
        if (english.match(t).hasMatch()) {
            found << t;
        }
    }
    return found;
}

// Runs the printing dialogs with Qt's own texts in German. The translators are installed as a
// member is initialised, which is before the test body calls Start and builds the window.
class PrintDialogsTest : public ::testing::Test, public TAppFixture {
  protected:
    TKeepCurrentDir keepDir;
    bool german = InstallGermanQtTexts(*qApp);

    ~PrintDialogsTest() override {
        // The application object outlives a single test, so translators and default locale are put
        // back; otherwise later tests would see German texts. findChildren returns a separate
        // list, which allows deleting while looping.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
    }
    void StartWithSample() {
        const std::string geo = dir.File("thales.geo");
        std::filesystem::copy_file(std::string(ORTHEX_SOURCE_DIR) + "/res/samples/THALES.GEO", geo);
        Start({geo});
        ASSERT_TRUE(window->Output().Selection().Choose("PDF-Datei"));
    }
    // Finds the button by the object name made from its number, which works for any QWidget. Being
    // static, it can be called from handlers that capture nothing.
    static void Press(QWidget& dialog, int id) {
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(TDialogBase::ControlName(id)),
                          Qt::LeftButton);
    }
};

TEST_F(PrintDialogsTest, PageSetUpAndPreviewSpeakGerman) {
    ASSERT_TRUE(german) << "Qt's German translations are not installed";
    StartWithSample();
    QStringList setUp;
    QStringList preview;
    int pages = 0;
    // The three handlers are set before the menu action because the dialogs nest: button 101 of
    // the printer set-up opens Qt's page set-up and 913 the preview. Both are dismissed before the
    // set-up itself is cancelled.
    AnswerNextDialog<TPrinterSetupDialog>([](TPrinterSetupDialog& dialog) {
        Press(dialog, 101);
        Press(dialog, 913);
        Press(dialog, IDCANCEL);
    });
    AnswerNextDialog<QPageSetupDialog>([&](QPageSetupDialog& dialog) {
        setUp = TextsOf(dialog);
        dialog.reject();
    });
    AnswerNextDialog<TPrintPreview>([&](TPrintPreview& dialog) {
        preview = TextsOf(dialog);
        pages = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
        Press(dialog, IDCANCEL);
    });
    window->Menu().Action(105)->trigger();

    // A dialog that never opened leaves its list empty, and the search for English words would
    // then pass without having looked at anything.
    ASSERT_FALSE(setUp.isEmpty()) << "the page set-up did not open";
    EXPECT_TRUE(EnglishIn(setUp).isEmpty()) << EnglishIn(setUp).join(" | ").toStdString();
    EXPECT_TRUE(setUp.contains(QStringLiteral("Hochformat"))) << setUp.join(" | ").toStdString();
    EXPECT_TRUE(setUp.contains(QStringLiteral("Abbrechen")));
    ASSERT_FALSE(preview.isEmpty()) << "the preview did not open";
    EXPECT_TRUE(EnglishIn(preview).isEmpty()) << EnglishIn(preview).join(" | ").toStdString();
    EXPECT_TRUE(preview.contains(QStringLiteral("Druckvorschau")));
    EXPECT_EQ(pages, 1);
    // Looking at the preview and cancelling must not write the file.
    EXPECT_FALSE(std::filesystem::exists(dir.File("thales.pdf")));
}

TEST_F(PrintDialogsTest, DruckenInThePreviewPrints) {
    StartWithSample();
    AnswerNextDialog<TPrinterSetupDialog>([](TPrinterSetupDialog& dialog) {
        // The description adds a page on landscape paper only.
        Press(dialog, 912);
        Press(dialog, 913);
    });
    // Button 903 prints from within the preview, which then asks for the file name. That answer
    // too has to be waiting before the menu action starts the chain.
    AnswerNextDialog<TPrintPreview>([](TPrintPreview& dialog) { Press(dialog, 903); });
    TypeIntoNextFileDialog(dir.File("thales.pdf"));
    window->Menu().Action(105)->trigger();
    // The choice made with 912 reaches the settings although the set-up was left through the
    // preview.
    EXPECT_TRUE(settings.printDescription);
    EXPECT_TRUE(std::filesystem::exists(dir.File("thales.pdf")));
}

}  // namespace
