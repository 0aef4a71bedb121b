// Every dialog shows its title and the texts of its labels and buttons whole in the interface
// font: a window manager cuts a title that does not fit, a label narrower than its text clips it.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_fixture.h"
#include "settings/display_settings.h"
#include "settings/menu_profiles.h"
#include "support/cut_texts.h"
#include "support/queued_box.h"
#include "support/temp_cwd.h"
#include "ui/comment_dialog.h"
#include "ui/constant_dialog.h"
#include "ui/construction_text_dialog.h"
#include "ui/coord_system_dialog.h"
#include "ui/macro_help_dialog.h"
#include "ui/menu_profile_dialog.h"
#include "ui/options_dialog.h"
#include "ui/point_dialog.h"
#include "ui/ready_dialog.h"

namespace {

class DialogCaptions : public TempCwd, public TModelFixture {
  protected:
    TQueuedBox box;
    // The help callback stays empty because no test here presses F1.
    TDialogEnv env{&box, {}};
    TDisplaySettings settings;
};

TEST_F(DialogCaptions, NoTitleLabelOrButtonOfADialogIsCut) {
    // The profile and options dialogs are given this file, so it is written before either of them
    // is built.
    ASSERT_TRUE(WriteDefaultProfiles(Path("ORTHEX.INI")));
    // Holds functions instead of finished dialogs, so that each dialog is built just before its
    // check and destroyed after it. The lambdas refer to the fixture's environment, drawing and
    // settings, which outlive the loop.
    const std::vector<std::function<std::unique_ptr<QDialog>()>> dialogs = {
        [&] { return std::make_unique<TPointDialog>(env, 92, nullptr, 1.5, -2); },
        [&] {
            return std::make_unique<TConstantDialog>(env, 128, nullptr, "Streckenlänge :", "3", 20);
        },
        [&] { return std::make_unique<TCoordSystemDialog>(env, 241, nullptr, drawing); },
        [&] {
            return std::make_unique<TCommentDialog>(
                env, 90, nullptr, "Neuen Kommentartext einfügen:", TRect{100, 100, 160, 130}, "",
                100);
        },
        [&] {
            return std::make_unique<TMenuProfileDialog>(env, 91, nullptr, Path("ORTHEX.INI"),
                                                        settings);
        },
        [&] {
            return std::make_unique<TOptionsDialog>(env, 231, nullptr, Path("ORTHEX.INI"),
                                                    settings);
        },
        [&] { return std::make_unique<TConstructionTextDialog>(env, 144, nullptr, drawing); },
        [&] {
            return std::make_unique<TMacroHelpDialog>(env, 146, nullptr,
                                                      "Hilfe zum Makro \"Mittelpunkt\"", "Text");
        },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        // Lets the pending show and layout events run; before that the widgets may not have their
        // final sizes.
        QApplication::processEvents();
        // CutTexts gives back an empty string when nothing is cut. The title is added to the
        // message because the loop does not otherwise tell which dialog failed.
        EXPECT_EQ(CutTexts(*dialog), "") << dialog->windowTitle().toStdString();
    }
}

// Setting a text before the first show is the easy case, as the size is still open. Here the
// caption grows from 12 to 32 characters in a visible window, which has to widen for it.
TEST_F(DialogCaptions, TheReadyDialogGrowsWithACaptionSetWhileItIsShown) {
    TReadyDialog dialog(env, 145, nullptr, [](int) {});
    dialog.SetCaption("Startobjekte");
    dialog.show();
    QApplication::processEvents();
    dialog.SetCaption("Geben Sie die Startobjekte ein !");
    // The new size is applied through events too, so they must run again before measuring.
    QApplication::processEvents();
    EXPECT_EQ(CutTexts(dialog), "");
}

}  // namespace
