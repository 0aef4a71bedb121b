/*
 * Checks the dialog that picks a menu profile from an INI file and the command path that applies
 * the choice to menu and toolbar. SetUp writes the default profiles to a temporary directory, Open
 * builds a dialog on that file and the shared settings, and the tests compare the list position
 * with settings_.profileNumber. The last test runs the dialog modally and looks at which commands
 * end up greyed.
 */
#include "ui/menu_profile_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/messagebox.h"
#include "platform/profile.h"
#include "settings/display_settings.h"
#include "settings/menu_profile_choice.h"
#include "settings/menu_profiles.h"
#include "settings/profile_menu.h"
#include "settings/profile_toolbar.h"
#include "support/queued_box.h"
#include "support/temp_cwd.h"

namespace {

class MenuProfileDialog : public TempCwd {
  protected:
    void SetUp() override {
        TempCwd::SetUp();
        ini_ = Path("ORTHEX.INI");
        // The file has to exist before Open, as the dialog takes its entries from it; a failed
        // ASSERT here keeps the test body from running.
        ASSERT_TRUE(WriteDefaultProfiles(ini_));
    }
    TMenuProfileDialog& Open() {
        // A second Open builds the new dialog before the assignment destroys the old one. List and
        // Press look the controls up again on each call, so they act on the current dialog.
        dialog_ = std::make_unique<TMenuProfileDialog>(env_, 91, nullptr, ini_, settings_);
        dialog_->open();
        return *dialog_;
    }
    QComboBox* List() { return dialog_->Control<QComboBox>(201); }
    void Press(int id) { QTest::mouseClick(dialog_->Control<QPushButton>(id), Qt::LeftButton); }

    std::string ini_;
    TQueuedBox box_;
    TDialogEnv env_{&box_, {}};
    TDisplaySettings settings_;
    // Declared last and so destroyed first, while the environment, box and settings handed to the
    // dialog still exist.
    std::unique_ptr<TMenuProfileDialog> dialog_;
};

TEST_F(MenuProfileDialog, ListsTheProfilesWithTheActiveOneSelected) {
    settings_.profileNumber = 3;
    TMenuProfileDialog& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), "Menü-Konfiguration auswählen");
    ASSERT_EQ(List()->count(), 5);
    EXPECT_EQ(List()->itemText(0), "Standard  ( Alle Befehle verfügbar )");
    EXPECT_EQ(List()->itemText(1), "Nur Zirkel und Lineal, verriegelt");
    EXPECT_EQ(List()->itemText(4), "Nur affine Objekte");
    EXPECT_EQ(List()->currentIndex(), 3);
}

TEST_F(MenuProfileDialog, OkayTakesTheSelectedPositionCancelNothing) {
    Open();
    List()->setFocus();
    // Two steps down move from position 0 to 2. Cancel must leave the number at 0, while the same
    // keys followed by Okay store 2.
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Down);
    Press(IDCANCEL);
    EXPECT_EQ(dialog_->result(), IDCANCEL);
    EXPECT_EQ(settings_.profileNumber, 0);

    Open();
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Down);
    Press(IDOK);
    EXPECT_EQ(dialog_->result(), IDOK);
    EXPECT_EQ(settings_.profileNumber, 2);
}

TEST_F(MenuProfileDialog, WithoutASelectionOkayDoesNothing) {
    settings_.profileNumber = 7;  // no longer in the file
    TMenuProfileDialog& dialog = Open();
    // The file has five profiles, positions 0 to 4, so 7 matches none and the list shows no
    // selection.
    EXPECT_EQ(List()->currentIndex(), -1);
    Press(IDOK);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(settings_.profileNumber, 7);
}

// Keeps the net state of the menu: enabling takes a command out of the set again, and greying one
// twice leaves a single entry.
class TGreyed : public TProfileMenu {
  public:
    void EnableCommand(int command) override { greyed.erase(command); }
    void GreyCommand(int command) override { greyed.insert(command); }
    std::set<int> greyed;
};

class TNoToolbar : public TProfileToolbar {
  public:
    void SetMask(int, std::uint32_t) override {}
};

TEST_F(MenuProfileDialog, CommandNinetyOneAppliesTheChosenProfile) {
    TGreyed menu;
    TNoToolbar toolbar;
    // The timer is set before the dialog runs because that call returns only once the dialog is
    // closed. It fires inside the dialog's own event loop, where the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [] {
        auto* open = qobject_cast<TMenuProfileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        open->Control<QComboBox>(201)->setCurrentIndex(1);
        QTest::mouseClick(open->Control<QPushButton>(IDOK), Qt::LeftButton);
    });
    const auto run = [&] { return RunMenuProfileDialog(env_, nullptr, ini_, settings_) == IDOK; };
    EXPECT_TRUE(ChooseMenuProfile(ini_, settings_, run, menu, toolbar));
    EXPECT_EQ(settings_.profileNumber, 1);
    // Command 91, the one in the test's name, is itself in the set: profile 1, the locked one,
    // greys it too.
    EXPECT_EQ(menu.greyed, (std::set<int>{91, 128, 129, 133, 134, 135, 136, 137, 138, 139, 149, 154,
                                          155, 156, 157, 241, 242, 243, 244}));
}

}  // namespace
