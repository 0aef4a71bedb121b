/*
 * Checks the behaviour TDialogBase gives its dialogs: closing through buttons and keys, help on F1
 * and finding controls by number. A small dialog with one edit field and three buttons records
 * each button number before passing it on to the base class, so the tests can see which presses
 * arrived and in what order. The fixture collects the help topics through the callback in the
 * environment.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "support/queued_box.h"
#include "ui/dialog_base.h"

namespace {

class TProbeDialog : public TDialogBase {
  public:
    TProbeDialog(const TDialogEnv& env, int context) : TDialogBase(env, context, nullptr) {
        auto* edit = new QLineEdit(this);
        Number(edit, 100);
        AddButton(IDOK, "Okay", true);
        AddButton(IDCANCEL, "Abbrechen");
        AddButton(235, "Laden");
    }
    std::vector<int> pressed;

  protected:
    void ButtonPressed(int id) override {
        // Recorded before the base class call, which may end the dialog.
        pressed.push_back(id);
        TDialogBase::ButtonPressed(id);
    }
};

struct DialogBase : testing::Test {
    TQueuedBox box;
    std::vector<int> topics;
    TDialogEnv env{&box, [this](int context) { topics.push_back(context); }};
};

TEST_F(DialogBase, ExecuteReturnsTheButtonThatEndedIt) {
    for (const int id : {IDOK, IDCANCEL}) {
        TProbeDialog dialog(env, 231);
        // Execute blocks until the dialog ends, so the click is queued first and delivered by the
        // dialog's own event loop.
        QTimer::singleShot(
            0, [&] { QTest::mouseClick(dialog.Control<QPushButton>(id), Qt::LeftButton); });
        EXPECT_EQ(dialog.Execute(), id);
    }
}

TEST_F(DialogBase, EnterPressesTheDefaultAndOtherButtonsKeepItOpen) {
    TProbeDialog dialog(env, 231);
    dialog.open();
    QTest::mouseClick(dialog.Control<QPushButton>(235), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    auto* edit = dialog.Control<QLineEdit>(100);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDOK);
    // Button 235 was recorded as well, although the base class did not close the dialog for it.
    EXPECT_EQ(dialog.pressed, (std::vector<int>{235, IDOK}));
}

TEST_F(DialogBase, EscapeActsAsButtonTwo) {
    TProbeDialog dialog(env, 231);
    dialog.open();
    QTest::keyClick(dialog.Control<QLineEdit>(100), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDCANCEL);
    // Escape has to pass through ButtonPressed like a click; the plain Qt rejection would leave 0
    // as the result and nothing in the list.
    EXPECT_EQ(dialog.pressed, std::vector<int>{IDCANCEL});
}

TEST_F(DialogBase, F1InAnyControlAsksForTheTopicOfTheOpeningCommand) {
    TProbeDialog dialog(env, 143);
    dialog.open();
    QTest::keyClick(dialog.Control<QLineEdit>(100), Qt::Key_F1);
    QTest::keyClick(dialog.Control<QPushButton>(IDCANCEL), Qt::Key_F1);
    // The topic is the number given to the constructor, whichever control has the focus.
    EXPECT_EQ(topics, (std::vector<int>{143, 143}));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogBase, ControlsAreFoundByNumberOnly) {
    TProbeDialog dialog(env, 0);
    EXPECT_NE(dialog.Control<QLineEdit>(100), nullptr);
    // A number with the wrong control type gives null, just like an unknown number.
    EXPECT_EQ(dialog.Control<QPushButton>(100), nullptr);
    EXPECT_EQ(dialog.Control<QLineEdit>(101), nullptr);
    EXPECT_EQ(dialog.Control<QPushButton>(IDCANCEL)->text(), "Abbrechen");
}

}  // namespace
