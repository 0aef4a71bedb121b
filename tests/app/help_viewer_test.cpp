/*
 * Exercises the help viewer against a small help file in a temporary directory, and the hook that
 * reacts to F1 in message boxes. Requests go in by topic number or by clicks on links and buttons;
 * results are read from the QTextBrowser's text and from CurrentTopic(). Each test of the fixture
 * starts with a fresh file, in which topic 161 links to 122 and 0 and topic 122 links back to 161;
 * some tests rewrite or remove that file while a viewer is open.
 */
#include "app/help_viewer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "app/help_key_hook.h"

namespace {

class HelpViewerTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() /
               ("orthex_viewer_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "ORTHEX.HLP").string();
        // ShowHelpOnHelp() is expected to open topic 0 and ShowContents() topic 161. Both link
        // forms occur: [[122]] with the number alone and [[161|...]] with its own text.
        Write(
            "@topic 0 Die Hilfe benutzen\nKlicken Sie auf Verweise.\n"
            "@topic 161 Inhalt\n- [[122]]\n- [[0]]\n"
            "@topic 122 Strecke zwischen 2 Punkten\n"
            "Anfangs- und Endpunkt anklicken. Zurück zum [[161|Inhaltsverzeichnis]].\n");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The temporary stream is destroyed at the end of the statement, so the text is flushed before
    // a viewer reads it.
    void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }

    static QString Shown(const THelpViewer& viewer) {
        return viewer.findChild<QTextBrowser*>()->toPlainText();
    }

    // The events are sent straight to the widget and handled before the call returns. This skips
    // the platform's window handling, so it does not show whether a modal window would block the
    // click.
    static void Click(QWidget* widget, QPoint at) {
        const QPointF global = widget->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }

    // Clicks the middle of the first link to that topic, as the user would.
    static bool ClickLink(THelpViewer& viewer, int target) {
        QTextBrowser* browser = viewer.findChild<QTextBrowser*>();
        const QString href = QString::number(target);
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Links are found by their anchor target, which is the bare topic number: "161"
                // for topic 161.
                if (fragment.charFormat().anchorHref() != href) {
                    continue;
                }
                QTextCursor cursor(browser->document());
                // A position inside the link's text, half its length past its start; cursorRect()
                // gives it in viewport coordinates, hence the click on viewport().
                cursor.setPosition(fragment.position() + fragment.length() / 2);
                Click(browser->viewport(), browser->cursorRect(cursor).center());
                return true;
            }
        }
        return false;
    }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(HelpViewerTest, ShowsTopicsAndRefusesMissingOnes) {
    THelpViewer viewer(path_);
    ASSERT_TRUE(viewer.ShowTopic(122));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle(), "ORTHEX - Hilfe");
    EXPECT_TRUE(Shown(viewer).startsWith("Strecke zwischen 2 Punkten"));
    EXPECT_TRUE(Shown(viewer).contains("Anfangs- und Endpunkt anklicken."));

    // A refused topic must leave the page and the number shown before it.
    EXPECT_FALSE(viewer.ShowTopic(999));
    EXPECT_EQ(viewer.CurrentTopic(), 122);
    EXPECT_TRUE(Shown(viewer).startsWith("Strecke"));

    ASSERT_TRUE(viewer.ShowContents());
    EXPECT_EQ(viewer.CurrentTopic(), 161);
    ASSERT_TRUE(viewer.ShowHelpOnHelp());
    EXPECT_TRUE(Shown(viewer).startsWith("Die Hilfe benutzen"));

    EXPECT_TRUE(viewer.Quit());
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(viewer.CurrentTopic(), -1);
}

TEST_F(HelpViewerTest, MissingFileFailsEveryRequest) {
    THelpViewer viewer((dir_ / "FEHLT.HLP").string());
    EXPECT_FALSE(viewer.ShowTopic(122));
    EXPECT_FALSE(viewer.ShowContents());
    EXPECT_FALSE(viewer.ShowHelpOnHelp());
    EXPECT_FALSE(viewer.isVisible());

    // The file vanishing while the window is open fails the next request too.
    THelpViewer open(path_);
    ASSERT_TRUE(open.ShowTopic(122));
    std::filesystem::remove(path_);
    EXPECT_FALSE(open.ShowContents());
    EXPECT_EQ(open.CurrentTopic(), 122);
}

TEST_F(HelpViewerTest, LinksContentsButtonAndBackNavigate) {
    THelpViewer viewer(path_);
    ASSERT_TRUE(viewer.ShowTopic(122));
    QPushButton* back = viewer.findChild<QPushButton*>("back");
    QPushButton* contents = viewer.findChild<QPushButton*>("contents");
    ASSERT_TRUE(back && contents);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(contents->text(), "&Inhalt");

    // The path is 122, 161, 0; two steps back lead over 161 to 122, where the history is used up
    // and the button is disabled.
    ASSERT_TRUE(ClickLink(viewer, 161));
    EXPECT_EQ(viewer.CurrentTopic(), 161);
    EXPECT_TRUE(Shown(viewer).startsWith("Inhalt"));
    ASSERT_TRUE(ClickLink(viewer, 0));
    EXPECT_EQ(viewer.CurrentTopic(), 0);

    Click(back, back->rect().center());
    EXPECT_EQ(viewer.CurrentTopic(), 161);
    Click(back, back->rect().center());
    EXPECT_EQ(viewer.CurrentTopic(), 122);
    EXPECT_FALSE(back->isEnabled());

    // The contents button is recorded in the history like a link, so Back is enabled again.
    Click(contents, contents->rect().center());
    EXPECT_EQ(viewer.CurrentTopic(), 161);
    EXPECT_TRUE(back->isEnabled());
}

TEST_F(HelpViewerTest, RereadsTheFileWhenItChanges) {
    THelpViewer viewer(path_);
    ASSERT_TRUE(viewer.ShowTopic(122));
    // The same viewer must serve the new text; a topic kept from the first reading would still
    // show the old one.
    Write("@topic 122 Strecke\nNeuer Text.\n");
    ASSERT_TRUE(viewer.ShowTopic(122));
    EXPECT_TRUE(Shown(viewer).contains("Neuer Text."));
    EXPECT_FALSE(viewer.ShowContents());  // 161 is gone from the new file
}

// F1 in a modal window: the help comes in front with the focus and takes clicks (a click sent
// through the platform, which drops it on a window a modal one blocks); it stays open after the
// dialog ends.
TEST_F(HelpViewerTest, HelpAskedForInAModalDialogIsInFrontAndTakesInput) {
    QWidget main;
    main.setGeometry(20, 20, 600, 400);
    main.show();
    THelpViewer viewer(path_, &main);
    QDialog dialog(&main);
    dialog.setWindowTitle("Dialog");
    bool active = false;
    bool contentsClicked = false;
    // exec() blocks until the dialog ends, so the steps run from a timer inside its event loop;
    // the findings are kept in the two flags and checked afterwards.
    QTimer::singleShot(0, &dialog, [&] {
        ASSERT_TRUE(viewer.ShowTopic(122));
        QApplication::processEvents();
        active = QApplication::activeWindow() == &viewer;
        auto* contents = viewer.findChild<QPushButton*>("contents");
        const QPoint at = contents->mapTo(&viewer, contents->rect().center());
        // QTest on the QWindow goes through the platform and takes window coordinates, hence the
        // mapping of the button's centre to the viewer.
        QTest::mouseClick(viewer.windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        contentsClicked = viewer.CurrentTopic() == 161;
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(active);
    EXPECT_TRUE(contentsClicked);
    QApplication::processEvents();
    EXPECT_TRUE(viewer.isVisible()) << "the help stays when the dialog ends";
    // The viewer belongs to main, not to the dialog, so the end of the dialog does not take it
    // along.
    EXPECT_EQ(viewer.parentWidget(), &main);
    const QRect area = viewer.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(viewer.frameGeometry()));
}

// F1 in the windows the platform builds asks for the running command's help; the program's own
// dialogs answer it themselves.
TEST(HelpKeyHook, F1InAMessageBoxAsksForHelp) {
    int asked = 0;
    THelpKeyHook hook([&] { ++asked; });
    QMessageBox box(QMessageBox::Question, "Achtung !", "Text", QMessageBox::Ok);
    QTimer::singleShot(0, &box, [&] {
        // The key goes to the focused widget as a real one would; without a focus it is given to
        // the box itself.
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : static_cast<QWidget*>(&box),
                        Qt::Key_F1);
        box.accept();
    });
    box.exec();
    EXPECT_EQ(asked, 1);
    QWidget plain;
    QTest::keyClick(&plain, Qt::Key_F1);
    EXPECT_EQ(asked, 1) << "only in dialogs";
}

}  // namespace
