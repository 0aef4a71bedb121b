/*
 * Drives the main window as a user would, with menu command numbers, tool bar buttons, keys and
 * clicks, and checks the drawing, the command mode and the message texts that result. EditGuiTest
 * supplies the helpers for this; LocusGuiTest adds a base point with three dependent midpoints
 * whose tracks are recorded. Commands leave the window in a mode that later clicks feed, so the
 * order of calls in a test matters. Where a command opens a dialog, its answer is set up
 * beforehand with AnswerDialog, and message box answers go into messages.answers.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <fstream>
#include <sstream>

#include "app_fixture.h"
#include "model/circle.h"
#include "model/drawing.h"
#include "model/kinds.h"
#include "model/line.h"
#include "model/line_intersection.h"
#include "model/locus_line.h"
#include "model/midpoint.h"
#include "model/origin.h"
#include "model/segment.h"
#include "model/text_box.h"
#include "platform/strings.h"
#include "support/gui_actions.h"
#include "ui/comment_dialog.h"
#include "ui/construction_text_dialog.h"
#include "ui/coord_system_dialog.h"
#include "ui/object_choice_dialog.h"
#include "ui/ready_dialog.h"
#include "ui/term_input_dialog.h"
#include "ui/tool_bar.h"

namespace {

class EditGuiTest : public ::testing::Test, public TAppFixture {
  protected:
    void SetUp() override { Start(); }
    TDrawing& Drawing() { return document.Drawing(); }
    void Click(int x, int y, Qt::KeyboardModifiers keys = {}) { ClickAt(Draw(), x, y, keys); }
    // Pending events are processed before returning, so that a test sees the state after repaints
    // and queued work, not only after the command itself.
    void Command(int command) {
        window->Command(command);
        QApplication::processEvents();
    }
    void Key(Qt::Key key) {
        QTest::keyClick(window.get(), key);
        QApplication::processEvents();
    }
    // Sets the page directly instead of clicking its tab; a test about changing pages has to click
    // the tab itself.
    void ToolButton(int page, int button) {
        TToolBar& bar = window->ToolBar();
        bar.SetPage(page);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ButtonRect(button).center());
        QApplication::processEvents();
    }
    TBasePoint* Point(double x, double y, bool visible = true) {
        return Drawing().Add(std::make_unique<TBasePoint>(Drawing(), x, y, visible));
    }
    // Builds an object of type T from the numbers of its parents and appends true as the last
    // constructor argument. The parents must already be in the drawing, since the callers pass
    // their Number().
    template <class T, class... Args>
    T* Make(Args... args) {
        return Drawing().Add(std::make_unique<T>(Drawing(), args..., true));
    }
    // activeEnd is the index of the last active object, not a count, so right after a construction
    // this is the object just made.
    TGeoObject* Last() { return Drawing().At(Drawing().activeEnd); }
    int Active() { return Drawing().activeEnd + 1; }
    int Mode() { return Core().state.commandMode; }
    // Compares the pointer and not just the number, so a different object found under the same
    // number does not pass for this one.
    bool IsActive(const TGeoObject* object) {
        return Drawing().ActiveObjectByNumber(object->Number()) == object;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : messages.boxes) {
            texts.push_back(box.text);
        }
        return texts;
    }
    // Collected afresh on each call, because a drag or a command may add or delete lines; don't
    // keep the pointers across either.
    std::vector<TLocusLine*> Loci() {
        std::vector<TLocusLine*> lines;
        for (int i = 0; i <= Drawing().activeEnd; ++i) {
            if (auto* line = dynamic_cast<TLocusLine*>(Drawing().At(i))) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // Rounds to the nearest pixel, as mouse events need whole coordinates while points are held as
    // doubles.
    QPoint At(const TBasePoint* p) {
        return {static_cast<int>(std::lround(p->Position().x)),
                static_cast<int>(std::lround(p->Position().y))};
    }
};

TEST_F(EditGuiTest, DeletingASegmentFreesItsBoundPointAndUndeleteKeepsItFree) {
    Command(122);
    Click(100, 100);
    Click(300, 100);
    TGeoObject* segment = Last();
    ASSERT_EQ(segment->kind, kSegment);
    Command(109);
    Click(200, 100);
    auto* bound = dynamic_cast<TBasePoint*>(Last());
    ASSERT_EQ(bound->parents[0], segment->Number());
    Command(114);
    // Clicks 60 pixels away from the bound point at (200,100), so that the segment is hit and not
    // the point on it.
    Click(260, 100);
    EXPECT_FALSE(IsActive(segment));
    EXPECT_EQ(bound->parents[0], 0);
    EXPECT_EQ(At(bound), QPoint(200, 100));
    Command(204);
    EXPECT_TRUE(IsActive(segment));
    // Undelete restores the segment only; the point, freed by the deletion, is not bound to it
    // again.
    EXPECT_EQ(bound->parents[0], 0);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(EditGuiTest, NoToTheDeleteQuestionLeavesThePointAndItsDependantsUnmarked) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TBasePoint* c = Point(100, 250);
    // Two circles and a midpoint all depend on a, so deleting a would take them along and the
    // question 529 is asked. Answering No must also remove the highlighting from every one of
    // them.
    TGeoObject* dependants[] = {Make<TCircle>(a->Number(), b->Number()),
                                Make<TCircle>(a->Number(), c->Number()),
                                Make<TMidpoint>(a->Number(), b->Number())};
    Draw().RepaintNow();
    messages.answers = {IDNO};
    Command(114);
    Click(100, 100);
    EXPECT_EQ(Texts(), std::vector<std::string>{LoadText(529)});
    EXPECT_EQ(Drawing().CountHighlighted(), 0);
    EXPECT_TRUE(IsActive(a));
    for (TGeoObject* d : dependants) {
        EXPECT_TRUE(IsActive(d));
    }
    EXPECT_EQ(Mode(), 0);
}

TEST_F(EditGuiTest, UndoWithdrawsTheTriangleSideBySideAndANewPointKeepsThemForUndelete) {
    Command(125);
    Click(100, 100);
    Click(300, 100);
    Click(200, 250);
    std::vector<TGeoObject*> sides;
    // Gathered from the end, so sides[0] is the newest. Undo takes them in that order, newest
    // first.
    for (int i = 0; i < 3; ++i) {
        sides.push_back(Drawing().At(Drawing().activeEnd - i));
    }
    for (TGeoObject* side : sides) {
        Command(203);
        EXPECT_FALSE(IsActive(side));
    }
    Command(121);
    Click(150, 400);
    // Runs i through 2, 1, 0: undelete brings back the side withdrawn last first. The point placed
    // in between must not discard the withdrawn sides.
    for (int i = 3; i-- > 0;) {
        Command(204);
        EXPECT_TRUE(IsActive(sides[static_cast<std::size_t>(i)]));
    }
}

TEST_F(EditGuiTest, HidingTheOriginHidesTheSystemAndShowingBringsBackOriginAndAxesOnly) {
    TDrawing& d = Drawing();
    // The first five objects belong to the coordinate system, with the origin and its axes at 0 to
    // 2. All are made visible first, so that the first round shows that hiding reaches every one.
    for (int i = 0; i < 5; ++i) {
        d.At(i)->SetVisible(true);
    }
    const QPoint origin = At(dynamic_cast<TBasePoint*>(d.At(0)));
    for (const bool shown : {false, true}) {
        // Origin and axes lie under the mouse; AUSWAHL offers them.
        AnswerDialog<TObjectChoiceDialog>(
            [](TObjectChoiceDialog& dialog) { PressButton(dialog, IDOK); });
        Command(112);
        Click(origin.x(), origin.y());
        for (int i = 0; i < 5; ++i) {
            // In the round that hides, all five must be invisible; in the round that shows, only
            // indices 0 to 2 come back and 3 and 4 stay hidden.
            EXPECT_EQ((d.At(i)->flags & OF_VISIBLE) != 0, shown && i < 3) << i;
        }
    }
}

TEST_F(EditGuiTest, RestyleTakesLineFormFourAndColourTwelveAndCompactsThePensAfterwards) {
    Command(122);
    Click(100, 100);
    Click(300, 100);
    TGeoObject* segment = Last();
    Command(119);
    // A first form whose pen no object keeps once the second one is given.
    ToolButton(3, 1);
    ToolButton(3, 10);
    Click(200, 100);
    // Button 4 must give width 3 with line style 0, and button 12 colour 3. The mode stays on
    // after a click, so the same segment can be styled a second time.
    ToolButton(3, 4);
    ToolButton(3, 12);
    EXPECT_EQ(Mode(), 119);
    Click(200, 100);
    EXPECT_EQ(segment->penWidth, 3);
    EXPECT_EQ(segment->lineStyle, 0);
    EXPECT_EQ(segment->colour, 3);
    EXPECT_EQ(Mode(), 119);
    // Measured while the restyle mode still runs, when the pen of the first form is still in the
    // table. Leaving the mode drops it, and the segment's pen index must then still lead to a pen
    // of width 3.
    const std::size_t during = document.Styles().pens.Size();
    Key(Qt::Key_Escape);
    EXPECT_EQ(Mode(), 0);
    EXPECT_LT(document.Styles().pens.Size(), during);
    EXPECT_EQ(document.Styles().pens.Entry(segment->pen).WidthX(), 3);
}

TEST_F(EditGuiTest, RestyleKeepsTheFormAndColourChoicesWhenAnotherPageIsShown) {
    Command(122);
    Click(100, 100);
    Click(300, 100);
    TGeoObject* segment = Last();
    Command(119);
    ToolButton(3, 4);
    ToolButton(3, 12);
    TToolBar& bar = window->ToolBar();
    // A real click on the tab, unlike SetPage in ToolButton, since the choices must survive the
    // user's way of changing pages.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.TabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(bar.GetPage(), 1);
    ASSERT_EQ(Mode(), 119);
    Click(200, 100);
    EXPECT_EQ(segment->penWidth, 3);
    EXPECT_EQ(segment->colour, 3);
}

TEST_F(EditGuiTest, AnUnchangedDrawingIsClearedWithoutAQuestion) {
    Point(100, 100);
    // Comes after the point is added; otherwise the drawing would count as changed and clearing it
    // would ask first. The five objects left are those a new drawing starts with.
    document.MarkUnchanged();
    Command(118);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Drawing().Count(), 5);
}

TEST_F(EditGuiTest, ReplaySkipsAMissingIntersectionAndShowsAHiddenPointMeanwhile) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TBasePoint* c = Point(100, 200);
    TBasePoint* d = Point(300, 200);
    // The lines run at y 100 and y 200 and are parallel, so their intersection is never defined.
    TLine* ab = Make<TLine>(a->Number(), b->Number());
    TLine* cd = Make<TLine>(c->Number(), d->Number());
    Make<TLineIntersection>(ab->Number(), cd->Number());
    TBasePoint* hidden = Point(200, 400, false);
    Draw().RepaintNow();
    Command(151);
    EXPECT_EQ(Mode(), 151);
    // Eight objects are made here. With the undefined intersection skipped, the hidden point is
    // the seventh to be replayed, and the sixth Return reaches it.
    for (int i = 0; i < 6; ++i) {
        Key(Qt::Key_Return);
    }
    EXPECT_EQ(Drawing().At(Core().stepStart), hidden);
    EXPECT_TRUE(hidden->flags & OF_TEMP_SHOWN);
    EXPECT_TRUE(hidden->IsShown());
    // A click ends the replay, and the point that was shown only for its step must be hidden
    // again.
    Click(500, 500);
    EXPECT_EQ(Mode(), 0);
    EXPECT_FALSE(hidden->IsShown());
}

TEST_F(EditGuiTest, ATwoObjectDrawingEndsItsReplayWithTheSecondStep) {
    Point(100, 100);
    Point(300, 100);
    Command(151);
    Key(Qt::Key_Space);
    EXPECT_EQ(Mode(), 151);
    Key(Qt::Key_Space);
    EXPECT_EQ(Mode(), 0);
}

class LocusGuiTest : public EditGuiTest {
  protected:
    // The midpoints lie at (400,200), (400,300) and (400,400), far enough apart to be clicked
    // singly. Each depends on base, so one drag of base moves all three.
    void SetUp() override {
        EditGuiTest::SetUp();
        base = Point(100, 300);
        for (const int y : {100, 300, 500}) {
            midpoints.push_back(Make<TMidpoint>(base->Number(), Point(700, y)->Number()));
        }
        Draw().RepaintNow();
    }
    void ClickPoint(const TBasePoint* p, Qt::KeyboardModifiers keys = {}) {
        Click(At(p).x(), At(p).y(), keys);
    }
    // Starts from where base is now, so it can be repeated. Moving base down by 60 moves each
    // midpoint by 30.
    void DragBase() { DragOn(Draw(), At(base), At(base) + QPoint(0, 60), 6); }

    TBasePoint* base = nullptr;
    std::vector<TMidpoint*> midpoints;
};

TEST_F(LocusGuiTest, ShiftClickTwoMorePointsAndOkayFertigRecordThreeTracksInOneDrag) {
    Command(158);
    // Shift on the first point opens the window that waits for more points; the next two are
    // clicked without it. Button 181 ends the choice, and the recording itself happens in the drag
    // that follows.
    ClickPoint(midpoints[0], Qt::ShiftModifier);
    auto* ready = window->findChild<TReadyDialog*>();
    ASSERT_NE(ready, nullptr);
    EXPECT_TRUE(ready->isVisible());
    EXPECT_EQ(ready->windowTitle().toStdString(), LoadText(530));
    ClickPoint(midpoints[1]);
    ClickPoint(midpoints[2]);
    PressButton(*ready, 181);
    QApplication::processEvents();
    EXPECT_FALSE(ready->isVisible());
    EXPECT_EQ(Mode(), 0);
    DragBase();
    ASSERT_EQ(Loci().size(), 3u);
    for (TLocusLine* line : Loci()) {
        // A line without a recording holds one point, so more than three proves that the drag was
        // recorded.
        EXPECT_GT(line->Points().Size(), 3u);
    }
}

TEST_F(LocusGuiTest, EscapeDuringTheRecordingDragKeepsOpaqueDrawingInTheSettingsFile) {
    Command(158);
    ClickPoint(midpoints[0]);
    // State 3 means that the points are chosen and the drag is awaited; it turns to 4 once the
    // drag has moved base.
    ASSERT_EQ(document.Context().locusState, 3);
    QTest::mouseMove(&Draw(), At(base));
    QTest::mousePress(&Draw(), Qt::LeftButton, {}, At(base));
    QTest::mouseMove(&Draw(), At(base) + QPoint(0, 30));
    ASSERT_EQ(document.Context().locusState, 4);
    // Escape comes while the button is still down, so the recording is broken off in the middle
    // and not ended by the release.
    Key(Qt::Key_Escape);
    QTest::mouseRelease(&Draw(), Qt::LeftButton, {}, At(base) + QPoint(0, 30));
    // Closing must not stop at a question about changes, because the settings file is read right
    // afterwards.
    document.MarkUnchanged();
    ASSERT_TRUE(window->close());
    std::ifstream in(dir.File("ORTHEX.INI"), std::ios::binary);
    std::stringstream ini;
    ini << in.rdbuf();
    // The key is written in CP1252; its tail is enough to find it in the user's section.
    const std::string text = ini.str();
    // The search for the key starts at the section head, so the same key in an earlier section is
    // not taken. The 20 characters compared are the 19 of the key's tail with its equals sign, and
    // the digit.
    const std::size_t user = text.find("[USER]");
    ASSERT_NE(user, std::string::npos);
    const std::size_t key = text.find("schungen_vermeiden=", user);
    ASSERT_NE(key, std::string::npos);
    EXPECT_EQ(text.substr(key, 20), "schungen_vermeiden=1");
}

TEST_F(LocusGuiTest, ReplayDescriptionAndANewTextBoxCloseTheWindowOfTheModeTheyEnd) {
    for (const int command : {151, 92, 90}) {
        SCOPED_TRACE(command);
        // Has to run before each command that opens a dialog, so that the dialog finds its answer
        // waiting. Command 151 opens none and needs no answer.
        const auto answer = [command] {
            if (command == 92) {
                AnswerDialog<TConstructionTextDialog>(
                    [](TConstructionTextDialog& dialog) { PressButton(dialog, IDCANCEL); });
            } else if (command == 90) {
                AnswerDialog<TCommentDialog>(
                    [](TCommentDialog& dialog) { PressButton(dialog, IDCANCEL); });
            }
        };
        // Replay stays in its own mode; the others end with their dialog.
        const auto after = [this, command] {
            EXPECT_EQ(Mode(), command == 151 ? 151 : 0);
            Key(Qt::Key_Escape);
        };
        Command(158);
        ClickPoint(midpoints[0], Qt::ShiftModifier);
        auto* ready = window->findChild<TReadyDialog*>();
        ASSERT_NE(ready, nullptr);
        ASSERT_TRUE(ready->isVisible());
        answer();
        Command(command);
        EXPECT_FALSE(ready->isVisible());
        EXPECT_EQ(document.Context().locusState, 0);
        after();

        // The second half repeats the check with the term input window, which may be either
        // destroyed or just hidden when its mode ends.
        Command(129);
        ASSERT_NE(Draw().Dialogs().TermInput(), nullptr);
        answer();
        Command(command);
        EXPECT_TRUE(Draw().Dialogs().TermInput() == nullptr ||
                    !Draw().Dialogs().TermInput()->isVisible());
        after();
    }
}

TEST_F(LocusGuiTest, OnePointIsRecordedOnceAndEscapeBeforeTheDragLeavesAnEmptyLine) {
    // With automatic deletion on, the second drag would remove the line instead of showing that
    // nothing more is recorded.
    settings.autoDeleteLoci = false;
    Command(158);
    ClickPoint(midpoints[0]);
    DragBase();
    ASSERT_EQ(Loci().size(), 1u);
    const std::size_t recorded = Loci()[0]->Points().Size();
    EXPECT_GT(recorded, 3u);
    DragBase();
    EXPECT_EQ(Loci()[0]->Points().Size(), recorded);

    Command(158);
    ClickPoint(midpoints[1]);
    // The line already exists when Escape is pressed, so it stays in the drawing with a single
    // point, and the drag adds none.
    Key(Qt::Key_Escape);
    DragBase();
    ASSERT_EQ(Loci().size(), 2u);
    EXPECT_EQ(Loci()[1]->Points().Size(), 1u);
    Command(159);
    EXPECT_TRUE(Loci().empty());
}

TEST_F(LocusGuiTest, MovingTheTracedPointLaterDeletesItsLineWithMessage549) {
    settings.autoDeleteLoci = true;
    Command(158);
    ClickPoint(midpoints[0]);
    DragBase();
    ASSERT_EQ(Loci().size(), 1u);
    // The first drag records the line; this one moves the traced midpoint off it, which deletes
    // the line and gives one message.
    DragBase();
    EXPECT_EQ(Texts(), std::vector<std::string>{LoadText(549)});
    EXPECT_TRUE(Loci().empty());
}

TEST_F(EditGuiTest, KommentarReturnsTypedLinesAndTheMovedBox) {
    const QPoint corner = Draw().mapToGlobal(QPoint(30, 60));
    TRect offered;
    AnswerDialog<TCommentDialog>([&offered](TCommentDialog& dialog) {
        offered = dialog.Rect();
        auto* box = dialog.Control<QPlainTextEdit>(306);
        box->setFocus();
        QTest::keyClicks(box, "eins");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "zwei");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "drei");
        // Size and place are changed by hand to show that the text box follows the dialog: 300 +
        // 40 gives the width 340, and the corner (30,60) moved by (20,10) gives (50,70).
        dialog.resize(dialog.width() + 40, dialog.height() + 20);
        dialog.move(dialog.pos() + QPoint(20, 10));
        QApplication::processEvents();
        PressButton(dialog, IDOK);
    });
    Command(90);
    auto* box = dynamic_cast<TTextBox*>(Last());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(offered.left, corner.x());
    EXPECT_EQ(offered.top, corner.y());
    EXPECT_EQ(offered.Width(), 300);
    EXPECT_EQ(offered.Height(), 150);
    // The lines are joined with CR LF, and none follows the last line.
    EXPECT_EQ(box->text, "eins\r\nzwei\r\ndrei");
    EXPECT_EQ(box->boxWidth, 340);
    EXPECT_EQ(box->posX, 50);
    EXPECT_EQ(box->posY, 70);
    EXPECT_EQ(Mode(), 0);
}

TEST_F(EditGuiTest, KonstrBeschrBracketsAHiddenMidpointAndBracesAMissingIntersection) {
    TBasePoint* a = Point(100, 100);
    TBasePoint* b = Point(300, 100);
    TBasePoint* c = Point(100, 200);
    TBasePoint* d = Point(300, 200);
    TMidpoint* m = Make<TMidpoint>(a->Number(), b->Number());
    m->SetVisible(false);
    TLine* ab = Make<TLine>(a->Number(), b->Number());
    TLine* cd = Make<TLine>(c->Number(), d->Number());
    auto* missing = Make<TLineIntersection>(ab->Number(), cd->Number());
    std::string shown;
    AnswerDialog<TConstructionTextDialog>([&shown](TConstructionTextDialog& dialog) {
        shown = dialog.Control<QPlainTextEdit>(306)->toPlainText().toStdString();
        PressButton(dialog, IDCANCEL);
    });
    Command(92);
    // A hidden object is put in single brackets, an undefined one in double braces; here the
    // parallel lines have no intersection.
    EXPECT_NE(shown.find("  ( " + m->Describe() + " )"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  {{ " + missing->Describe() + " }}"), std::string::npos) << shown;
    EXPECT_EQ(Mode(), 0);
}

TEST_F(EditGuiTest, NamingATextBoxByDoubleClickEditsItsTextInKommentar) {
    auto* box =
        Drawing().Add(std::make_unique<TTextBox>(Drawing(), 0, TRect{200, 200, 400, 300}, "alt"));
    Draw().RepaintNow();
    std::string offered;
    AnswerDialog<TCommentDialog>([&offered](TCommentDialog& dialog) {
        auto* edit = dialog.Control<QPlainTextEdit>(306);
        offered = edit->toPlainText().toStdString();
        // The old text is selected first so that typing replaces it; otherwise the result would
        // hold both.
        edit->selectAll();
        QTest::keyClicks(edit, "neu");
        PressButton(dialog, IDOK);
    });
    QTest::mouseDClick(&Draw(), Qt::LeftButton, {}, QPoint(210, 205));
    QApplication::processEvents();
    EXPECT_EQ(offered, "alt");
    EXPECT_EQ(box->text, "neu");
    EXPECT_TRUE(box->flags & OF_VISIBLE);
}

TEST_F(EditGuiTest, KoordSystemShowsAHiddenSystemWithGridPointsEveryFiveCentimetres) {
    TDrawing& d = Drawing();
    for (int i = 0; i < 3; ++i) {
        d.At(i)->SetVisible(false);
    }
    // With the grid at 0 the box must read unchecked once the system is switched on. While the
    // system is hidden, it shows the partial state instead.
    dynamic_cast<TOrigin*>(d.At(0))->grid = 0;
    AnswerDialog<TCoordSystemDialog>([](TCoordSystemDialog& dialog) {
        auto* grid = dialog.Control<QCheckBox>(102);
        EXPECT_EQ(grid->checkState(), Qt::PartiallyChecked);
        ClickMark(dialog.Control<QCheckBox>(101));
        EXPECT_EQ(grid->checkState(), Qt::Unchecked);
        ClickMark(grid);
        // Chosen after the grid box is ticked; this button stands for the spacing that ends up as
        // 5 in the origin.
        ClickMark(dialog.Control<QRadioButton>(110));
        PressButton(dialog, IDOK);
    });
    Command(241);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(d.At(i)->flags & OF_VISIBLE) << i;
    }
    EXPECT_EQ(dynamic_cast<TOrigin*>(d.At(0))->grid, 5);
    EXPECT_EQ(Mode(), 0);
}

}  // namespace
