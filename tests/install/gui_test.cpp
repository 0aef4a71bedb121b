/*
 * Checks the installer's Qt windows by painting them into images, sending them mouse events and
 * reading their child widgets. Child finds a control by its object name, which is a control number
 * as text, and Click delivers a press and a release directly to it. The last test runs a whole
 * installation with the real dialogs. Its click on the start button returns only when everything
 * is done, so TAutoAnswer must already be running to answer the modal dialogs from its timer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "install/copy_meter.h"
#include "install/icon_data.h"
#include "install/icon_data_dialog.h"
#include "install/install_main_window.h"
#include "install/installer.h"
#include "install/main_dlg.h"
#include "install/qt_install_front.h"
#include "install_fixture.h"
#include "support/cut_texts.h"

namespace {

// sendEvent delivers at once, so whatever the button triggers directly, nested modal dialogs
// included, has finished when this returns. A null widget is reported as a failure, but the ASSERT
// leaves only this function and the calling test goes on.
void Click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    const QPointF local = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

template <class T>
T* Child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(name);
}

QImage Render(QWidget& w) {
    QImage image(w.size(), QImage::Format_RGB32);
    // Magenta marks pixels that the widget leaves unpainted; it matches none of the colours the
    // tests expect.
    image.fill(Qt::magenta);
    w.render(&image);
    return image;
}

TEST(InstallMainWindow, CoversTheScreen) {
    TInstallMainWindow window("Orthex");
    window.CoverScreen();
    QApplication::processEvents();
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->geometry());
}

TEST(InstallMainWindow, BandsFadeFromBlueToBlackUnderAWhiteTitle) {
    TInstallMainWindow window("Orthex");
    EXPECT_EQ(window.windowTitle(), "Installation");
    window.resize(640, 480);
    const QImage image = Render(window);
    // h = 480 / 64 + 1 = 8: band 0 covers rows 472..479, band 59 rows 0..7.
    EXPECT_EQ(image.pixelColor(600, 479), QColor(0, 0, 0));
    // Blue is four times the band number. Row 471 lies in band (479 - 471) / 8 = 1, which gives 4,
    // and row 7 in band 59, which gives 236. Sixty bands of 8 rows fill the 480 exactly.
    EXPECT_EQ(image.pixelColor(600, 471), QColor(0, 0, 4));
    EXPECT_EQ(image.pixelColor(600, 464), QColor(0, 0, 4));
    EXPECT_EQ(image.pixelColor(600, 7), QColor(0, 0, 236));
    EXPECT_EQ(image.pixelColor(600, 0), QColor(0, 0, 236));
    int white = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 400; ++x) {
            white += image.pixelColor(x, y) == QColor(Qt::white);
        }
    }
    EXPECT_GT(white, 200);
    // A step of 7 is smaller than the band height of 8, so no band below row 100 is skipped. White
    // here would mean that the title reaches too far down.
    for (int y = 100; y < 480; y += 7) {
        EXPECT_NE(image.pixelColor(20, y), QColor(Qt::white));
    }
}

int CountColor(const QImage& image, const QColor& c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixelColor(x, y) == c;
        }
    }
    return n;
}

TEST(CopyMeter, BarIsEmptyUntilBytesAreCopiedThenSplitAtTheFraction) {
    TCopyMeter meter(1000, nullptr);
    EXPECT_EQ(meter.windowTitle(), "Install kopiert.....");
    meter.resize(420, 200);
    meter.show();
    QApplication::processEvents();
    auto* bar = Child<TCopyBar>(&meter, "200");
    ASSERT_NE(bar, nullptr);
    const QColor blue(0, 0, 128), grey(192, 192, 192);
    EXPECT_EQ(CountColor(Render(*bar), blue), 0);

    meter.AdvanceBar(250);
    const QImage quarter = Render(*bar);
    const QRect r = bar->Bar();
    // 250 of 1000 bytes is a quarter, so a bar 200 pixels wide would be blue in its first 50
    // columns; split is the first grey one.
    const int split = r.left() + int(std::lround(r.width() * 0.25));
    EXPECT_EQ(quarter.pixelColor(r.left() + 1, r.bottom() - 1), blue);
    EXPECT_EQ(quarter.pixelColor(split - 1, r.bottom() - 1), blue);
    EXPECT_EQ(quarter.pixelColor(split, r.bottom() - 1), grey);
    EXPECT_NE(quarter.pixelColor(r.left() - 2, r.top()), blue);  // 4 pixels inside control 200
    // The percentage over the grey part: whatever smoothing the font gets, its pixels differ.
    int text = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = split; x <= r.right(); ++x) {
            text += quarter.pixelColor(x, y) != grey;
        }
    }
    EXPECT_GT(text, 5);

    meter.AdvanceBar(5000);  // more than "PlattenBedarf": full and stays so
    const QImage full = Render(*bar);
    EXPECT_EQ(full.pixelColor(r.right() - 1, r.bottom() - 1), blue);
    EXPECT_EQ(CountColor(full, grey), 0);

    EXPECT_FALSE(meter.CancelRequested());
    Click(Child<QPushButton>(&meter, "2"));
    EXPECT_TRUE(meter.CancelRequested());
    meter.ShowPaths("/quelle/ORTHEX.HLP", "/ziel/ORTHEX.HLP");
    EXPECT_EQ(Child<QLineEdit>(&meter, "201")->text(), "/quelle/ORTHEX.HLP");
    EXPECT_EQ(Child<QLineEdit>(&meter, "202")->text(), "/ziel/ORTHEX.HLP");
}

TEST(IconDataDialog, MouseOnListAndBoxSwitchesTheRadios) {
    std::vector<TInstallFile> files;
    TRecordingManager manager;
    manager.groups = {"Zubehör", "Spiele"};
    TScriptedBox box;
    TIconData model(files, "Orthex", manager, box);
    ASSERT_TRUE(model.Open());
    TIconDataDialog dialog(model, nullptr);
    dialog.show();
    QApplication::processEvents();
    auto* r111 = Child<QRadioButton>(&dialog, "111");
    auto* r112 = Child<QRadioButton>(&dialog, "112");
    auto* list = Child<QListWidget>(&dialog, "116");
    auto* name = Child<QLineEdit>(&dialog, "115");
    EXPECT_TRUE(r112->isChecked());
    EXPECT_FALSE(r111->isChecked());
    EXPECT_EQ(name->text(), "Geometrie");

    // An item view receives its mouse events on the viewport, and visualItemRect is in viewport
    // coordinates too. Click on the list's own centre would not aim at this row.
    const QRect second = list->visualItemRect(list->item(1));
    const QPointF at = QRectF(second).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QApplication::sendEvent(list->viewport(), &release);
    EXPECT_TRUE(r111->isChecked());
    EXPECT_FALSE(r112->isChecked());
    // The number is the row in the sorted list: "Zubehör" was entry 0 of the manager's groups but
    // comes after "Spiele", so it is 1.
    EXPECT_EQ(model.Selection(), 1);
    EXPECT_EQ(list->item(1)->text(), "Zubehör");  // sorted

    // Radio 112 takes away the list's visible selection but not the memory of it: going back to
    // 111 makes row 1 current again.
    Click(r112);
    EXPECT_TRUE(r112->isChecked());
    EXPECT_FALSE(r111->isChecked());
    EXPECT_TRUE(list->selectedItems().isEmpty());
    Click(r111);
    EXPECT_EQ(list->currentRow(), 1);  // the remembered entry
}

// Answers every modal dialog that comes up while the main dialog installs.
class TAutoAnswer : public QObject {
  public:
    // Polls every 20 ms. A modal dialog runs its own event loop, which still delivers this timer,
    // so dialogs are answered although the test is waiting inside Click.
    TAutoAnswer() {
        connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
        timer_.start(20);
    }
    std::vector<std::string> texts;

  private:
    // The click comes from a fresh event, because it opens further dialogs and a timer does
    // not fire again inside its own handler.
    void Answer() {
        QWidget* w = QApplication::activeModalWidget();
        // A dialog whose click is already queued must not get a second one, nor have its text
        // recorded twice.
        if (w == nullptr || w == pending_) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            texts.push_back(box->text().toStdString());
            for (QAbstractButton* b : box->buttons()) {
                // Questions are answered with "Ja". "OK" counts only as a lone button, so a box
                // that offers a choice beside it is not confirmed by accident.
                if (b->text() == "Ja" || (b->text() == "OK" && box->buttons().size() == 1)) {
                    Later(box, b);
                    return;
                }
            }
        } else if (auto* icon = dynamic_cast<TIconDataDialog*>(w)) {
            Later(icon, Child<QPushButton>(icon, "1"));
        }
    }
    void Later(QWidget* dialog, QWidget* button) {
        pending_ = dialog;
        // With the button as context, the call is dropped if the button is destroyed first.
        // pending_ is cleared before the click because Click returns only when the dialogs it
        // opens are closed, and those need answers meanwhile.
        QTimer::singleShot(0, button, [this, button] {
            pending_ = nullptr;
            Click(button);
        });
    }
    QTimer timer_;
    // The dialog with a queued click. It is compared by address only and never dereferenced.
    QWidget* pending_ = nullptr;
};

TEST(InstallerWindows, ShowTheirTitlesAndTextsWhole) {
    TTempDir source;
    WriteFile(source / "INSTALL.INI",
              "[Anwendung]\nName=Orthex\nPlattenBedarf=1\n[Verzeichnisse]\nh=HILFE\n");
    TRecordingManager manager;
    manager.groups = {"Zubehör"};
    TScriptedFront front(manager);
    TInstaller installer(front, source.Path(), source / "INSTALL.INI", {"/home/a", "/home/a/.c"});
    ASSERT_TRUE(installer.ReadScript());
    TMainDlg mainDlg(installer);
    TCopyMeter meter(1000, nullptr);
    std::vector<TInstallFile> files;
    TScriptedBox box;
    TIconData model(files, "Orthex", manager, box);
    ASSERT_TRUE(model.Open());
    TIconDataDialog iconData(model, nullptr);
    // The three pointers have different types, so the list type is spelled out to convert them to
    // QWidget*. Each window is shown and its events are processed before the texts are measured,
    // so that its layout has been applied.
    for (QWidget* window : std::initializer_list<QWidget*>{&mainDlg, &meter, &iconData}) {
        window->show();
        QApplication::processEvents();
        EXPECT_EQ(CutTexts(*window), "") << window->windowTitle().toStdString();
    }
}

TEST(MainDlg, StartenInstallsWithTheRealDialogs) {
    TTempDir source, home, data, config;
    // The file row says H while the directory key is h. The help file still has to land in HILFE,
    // so the two must match regardless of case.
    WriteFile(source / "Install.ini",
              "[Anwendung]\nName=Orthex\nPfad=C:\\Orthex\nGruppenName=Geometrie\n"
              "PlattenBedarf=20\n[Verzeichnisse]\nh=HILFE\n[Dateien]\northex=0,1,ORTHEX\n"
              "ORTHEX.HLP=H,1\n");
    WriteFile(source / "orthex", "programm");
    WriteFile(source / "ORTHEX.HLP", "hilfe");
    // A fresh account: its applications folder, but no menu folders of its own yet; the system
    // has one.
    std::filesystem::create_directories(data / "applications");
    TTempDir system;
    WriteFile(system / "desktop-directories/Education.directory",
              "[Desktop Entry]\nType=Directory\nName=Education\nName[de]=Bildung\n");

    TQtInstallFront front(nullptr, data.Path(), config.Path(), {system.Path()});
    // The group is listed under its German name from Name[de], not under "Education".
    EXPECT_EQ(front.ProgramManager().Groups(), std::vector<std::string>{"Bildung"});
    TInstaller installer(front, source.Path(), source / "Install.ini",
                         {home.Path(), home / ".config"});
    ASSERT_TRUE(installer.ReadScript());
    TMainDlg dialog(installer);
    // The installer needs the front and the dialog needs the installer, so the owner can be set
    // only after all three exist.
    front.SetOwner(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Installation von Orthex");
    auto* directory = Child<QLineEdit>(&dialog, "104");
    // From "C:\Orthex" the drive is dropped and the rest is placed below the home directory.
    EXPECT_EQ(directory->text().toStdString(), home / "Orthex/");
    dialog.show();
    QApplication::processEvents();

    TAutoAnswer answers;
    Click(Child<QPushButton>(&dialog, "4"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ReadFile(home / "Orthex/orthex"), "programm");
    EXPECT_EQ(ReadFile(home / "Orthex/HILFE/ORTHEX.HLP"), "hilfe");
    ASSERT_EQ(answers.texts.size(), 2u);
    EXPECT_EQ(answers.texts[0],
              "Soll Orthex in die neu einzurichtende Gruppe \"Geometrie\" eingefügt werden?");
    EXPECT_EQ(answers.texts[1],
              "Das Programm Orthex wurde erfolgreich auf Ihrem Computer installiert.");
    const std::string entry = ReadFile(data / "applications/orthex-Geometrie/ORTHEX.desktop");
    EXPECT_NE(entry.find("Exec=\"" + home / "Orthex/orthex" + "\"\n"), std::string::npos);
    EXPECT_NE(entry.find("\nCategories=Education;Math;"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon="), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data / "desktop-directories/orthex-Geometrie.directory"));
    EXPECT_TRUE(
        std::filesystem::exists(config / "menus/applications-merged/orthex-Geometrie.menu"));
    EXPECT_EQ(MenuFileComplaints(data.Path()), "");
}

}  // namespace
